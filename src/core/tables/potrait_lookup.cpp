/*
 * Finds a portrait's record or picture by its id in a table that each world loads on first use.
 * Loading runs from the outside in: the table's reader takes the defaults and the list, a
 * portrait's reader fills one entry of it, and the currency's reader fills that entry's cost. A
 * record is given as a pointer into the list, so it must not outlive a change to that list.
 */
#include "core/tables/potrait_lookup.h"

#include "core/tables/table_reading.h"
#include "core/util/lookup.h"

namespace scrimo {

const PotraitModel* PotraitLookup::GetPotraitModel(std::string_view potraitId) const {
    return FindBy(listPotrait, &PotraitModel::potraitId, potraitId);
}

Sprite PotraitLookup::SpriteOf(std::string_view potraitId) const {
    const PotraitModel* portrait = GetPotraitModel(potraitId);
    // Without a table file the list is empty, and every id then gets defaultPortrait as Sprite
    // builds it.
    return portrait != nullptr ? portrait->cardObject : defaultPortrait;
}

static void ReadAsset(const AssetNode& node, CurrencyModel& amount) {
    AssetFields(node).Require("currency", amount.currency).Require("num", amount.num).Finish();
}

static void ReadAsset(const AssetNode& node, PotraitModel& portrait) {
    AssetFields fields(node);
    fields.Require("potraitId", portrait.potraitId).Require("displayName", portrait.displayName);
    fields.Read("isDefaultLock", portrait.isDefaultLock).Require("cardObject", portrait.cardObject);
    fields.Read("costToUnlock", portrait.costToUnlock).Finish();
}

void ReadAsset(const AssetNode& node, PotraitLookup& table) {
    AssetFields fields(node);
    fields.Require("defaultPortrait", table.defaultPortrait).Require("defaultPortraitId", table.defaultPortraitId);
    fields.Require("listPotrait", table.listPotrait).Finish();
}

} // namespace scrimo
