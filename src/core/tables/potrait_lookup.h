#pragma once

#include "core/records/currency_model.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

/// A picture that a player may wear.
struct PotraitModel {
    std::string potraitId;
    std::string displayName;
    bool isDefaultLock = true;
    Sprite cardObject;
    CurrencyModel costToUnlock;
};

struct PotraitLookup : AssetSingleton<PotraitLookup> {
    Sprite defaultPortrait;
    std::string defaultPortraitId; ///< What a new player wears.
    std::vector<PotraitModel> listPotrait;

    const PotraitModel* GetPotraitModel(std::string_view potraitId) const;
    /// The default portrait stands in for an id that is not in the table.
    Sprite SpriteOf(std::string_view potraitId) const;
};

void ReadAsset(const AssetNode& node, PotraitLookup& table);

} // namespace scrimo
