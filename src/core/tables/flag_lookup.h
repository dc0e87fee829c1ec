#pragma once

#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

struct FlagModel {
    std::string flagId; ///< The country's two-letter code, in lower case.
    std::string countryName;
    Sprite flagSprite;
};

struct FlagLookup : AssetSingleton<FlagLookup> {
    std::string defaultFlagId = "us";
    std::vector<FlagModel> listFlagModel;

    const FlagModel* GetFlagModel(std::string_view flagId) const;
    /// When `defaultFlagId` names no flag, the first one becomes the default.
    Sprite defaultFlag();
    /// The default flag stands in for a country that is not in the table.
    Sprite SpriteOf(std::string_view flagId);
};

void ReadAsset(const AssetNode& node, FlagLookup& table);

} // namespace scrimo
