#pragma once

#include "core/records/chests.h"
#include "core/util/singletons.h"

namespace scrimo {

/// The hand-made contents of counter chests, and the colours of the rarities.
struct ChestItemLookup : AssetSingleton<ChestItemLookup> {
    Color rareTextColor;
    Color epicTextColor;
    Color legendTextColor;
    std::vector<ChestModel> listRareChestResult;
    std::vector<ChestModel> listEpicChestResult;
    std::vector<ChestModel> listLegendaryChestResult;
    std::size_t rareIndex = 0;
    std::size_t epicIndex = 0;
    std::size_t legenIndex = 0;

    void ShuffleAllChestType();

    /// The next chest of that type, so that each is handed out once in a cycle. Null when there are none.
    const ChestModel* GetRandomChest(ChestType chestType);
    const ChestModel* GetRanomRareChest();
    const ChestModel* GetRandomEpicChest();
    const ChestModel* GetRandomLegendaryChest();

    /// Rises with the rarity, for sorting.
    static int RareValue(Rarity rarity);
    Color RarityColor(Rarity rarity) const;
    /// The rarity's name in its colour, as markup.
    std::string RarityColorForText(Rarity rarity) const;
};

void ReadAsset(const AssetNode& node, ChestItemLookup& table);

} // namespace scrimo
