/*
 * Hands out prepared chests in turn, one list and one cursor for each type, and supplies the order
 * and colours of the rarities. The cursors live in the shared table, so all callers advance the
 * same cycle. Shuffling reorders the lists but leaves the cursors in place, so it belongs before
 * the first chest is handed out.
 */
#include "core/tables/chest_item_lookup.h"

#include "core/tables/table_reading.h"
#include "core/util/kv_util_rand.h"

namespace scrimo {
namespace {

// Advances the caller's cursor and wraps at the end: three chests come as 0, 1, 2, 0. The result
// points into the list, so a later shuffle can change what it shows.
const ChestModel* Next(const std::vector<ChestModel>& chests, std::size_t& cursor) {
    if (chests.empty()) {
        return nullptr;
    }
    const ChestModel& chest = chests.at(cursor);
    cursor = (cursor + 1) % chests.size();
    return &chest;
}

} // namespace

void ChestItemLookup::ShuffleAllChestType() {
    for (auto* chests : {&listRareChestResult, &listEpicChestResult, &listLegendaryChestResult}) {
        *chests = KvUtilRand::Shuffle(std::move(*chests));
    }
}

const ChestModel* ChestItemLookup::GetRandomChest(ChestType chestType) {
    switch (chestType) {
    case ChestType::Rare:
        return GetRanomRareChest();
    case ChestType::Epic:
        return GetRandomEpicChest();
    case ChestType::Legend:
        return GetRandomLegendaryChest();
    }
    // Only a value outside the enum gets here.
    return nullptr;
}

const ChestModel* ChestItemLookup::GetRanomRareChest() { return Next(listRareChestResult, rareIndex); }

const ChestModel* ChestItemLookup::GetRandomEpicChest() { return Next(listEpicChestResult, epicIndex); }

const ChestModel* ChestItemLookup::GetRandomLegendaryChest() { return Next(listLegendaryChestResult, legenIndex); }

int ChestItemLookup::RareValue(Rarity rarity) {
    return rarity == Rarity::LEGENDARY ? 2 : rarity == Rarity::EPIC ? 1 : 0;
}

Color ChestItemLookup::RarityColor(Rarity rarity) const {
    switch (rarity) {
    case Rarity::RARE:
        return rareTextColor;
    case Rarity::EPIC:
        return epicTextColor;
    case Rarity::LEGENDARY:
        return legendTextColor;
    }
    // A rarity outside the enum gets the clear colour.
    return colors::clear;
}

std::string ChestItemLookup::RarityColorForText(Rarity rarity) const {
    const Color color = RarityColor(rarity);
    // Maps 0 to 00, 0.2 to 33 and 1 to FF. Without the clamp, a channel above 1 could need three
    // digits and break the six-digit code; alpha is not written.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       EnumName(rarity));
}

static void ReadAsset(const AssetNode& node, ItemInChest& item) {
    AssetFields(node)
        .Require("cardId", item.cardId)
        .Read("quantity", item.quantity)
        .Read("rarity", item.rarity)
        .Finish();
}

static void ReadAsset(const AssetNode& node, ChestModel& chest) {
    AssetFields(node).Require("chestType", chest.chestType).Require("listItem", chest.listItem).Finish();
}

void ReadAsset(const AssetNode& node, ChestItemLookup& table) {
    AssetFields fields(node);
    fields.Require("rareTextColor", table.rareTextColor).Require("epicTextColor", table.epicTextColor);
    fields.Require("legendTextColor", table.legendTextColor).Read("listRareChestResult", table.listRareChestResult);
    fields.Read("listEpicChestResult", table.listEpicChestResult);
    fields.Read("listLegendaryChestResult", table.listLegendaryChestResult).Finish();
}

} // namespace scrimo
