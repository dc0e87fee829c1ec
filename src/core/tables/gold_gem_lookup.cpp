/*
 * Reads the gold and gem items that can appear as cards and finds them by id.
 */
#include "core/tables/gold_gem_lookup.h"

#include "core/tables/table_reading.h"
#include "core/util/lookup.h"

namespace scrimo {

// FindCard comes here last, after heroes and skills, and takes null to mean that the id is
// unknown.
const GoldGemModel* GoldGemLookup::GetModel(std::string_view id) const {
    return FindBy(listModel, &GoldGemModel::goldId, id);
}

static void ReadAsset(const AssetNode& node, GoldGemModel& item) {
    AssetFields fields(node);
    fields.Require("goldId", item.goldId).Require("name", item.name).Require("rarity", item.rarity);
    fields.Require("cardObject", item.cardObject).Require("currency", item.currency).Require("amount", item.amount);
    fields.Finish();
}

void ReadAsset(const AssetNode& node, GoldGemLookup& table) {
    AssetFields(node).Require("listModel", table.listModel).Finish();
}

} // namespace scrimo
