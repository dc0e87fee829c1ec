#pragma once

#include "core/records/enums.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

/// Gold or gems as an item of a chest.
struct GoldGemModel {
    std::string goldId;
    std::string name;
    Rarity rarity = Rarity::RARE;
    Sprite cardObject;
    KVCurrency currency = KVCurrency::GOLD;
    int amount = 0;
};

struct GoldGemLookup : AssetSingleton<GoldGemLookup> {
    std::vector<GoldGemModel> listModel;

    const GoldGemModel* GetModel(std::string_view id) const;
};

void ReadAsset(const AssetNode& node, GoldGemLookup& table);

} // namespace scrimo
