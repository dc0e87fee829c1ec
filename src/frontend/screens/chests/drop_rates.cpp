/*
 * Fills a chest's drop-rate panel and sets the text of the tips panel. The first ShowRate builds a
 * row for each card and gold item through CreateAllCard, and later calls reuse those rows. Each
 * call then counts the chests' entries by id, hides the rows without a match and hands the others
 * their share.
 */
#include "frontend/screens/chests/drop_rates.h"

#include "core/tables/chest_item_lookup.h"
#include "core/tables/gold_gem_lookup.h"
#include "core/util/kv_util_rand.h"

namespace scrimo {

void RateItem::SetModel(std::string inItemId, Rarity inRarity) {
    itemId = std::move(inItemId);
    rarity = inRarity;
    Require<Image>().color = std::array{rareBgColor, epicBgColor, legendBgColor}.at(static_cast<std::size_t>(rarity));
    textRarity->color = ChestItemLookup::Instance().RarityColor(rarity);
    textRarity->SetText(EnumName(rarity));
    if (const std::optional<CardInfo> card = FindCard(itemId)) {
        textItemName->SetText(card->name);
        cardPosition->Show(*card);
    } else {
        LogError("unknow item id {}", itemId);
    }
}

// One entry in 32 is 3.125 per cent: it becomes 312.5, rounds away from zero to 313 and reads
// "3.13%".
void RateItem::SetChance(float chance) const {
    // Left to the formatting, an exact half would go to the even digit.
    textChance->SetText(fmt::format("{:.2f}%", std::round(chance * 100) / 100));
}

void PanelRateofItem::CreateAllCard() {
    std::vector<std::string> ids = AllCardIds();
    for (const GoldGemModel& item : GoldGemLookup::Instance().listModel) {
        ids.push_back(item.goldId);
    }
    for (const std::string& id : ids) {
        auto& row = Instantiate(masterItem, *itemContainer).Require<RateItem>();
        row.SetModel(id, FindCard(id)->rarity);
        listRateItem.emplace_back(row);
    }
    // The rarest come to the top.
    std::ranges::stable_sort(listRateItem, {}, [](RateItem* row) { return ChestItemLookup::RareValue(row->rarity); });
    // Each move to index 0 pushes the earlier rows down, so the last of the ascending order ends
    // on top, and rows of equal value end up reversed.
    for (RateItem* row : listRateItem) {
        row->Object().SetSiblingIndex(0);
    }
}

void PanelRateofItem::ShowRate(std::string chestName, const std::vector<ChestModel>& listChestModel) {
    if (listRateItem.empty()) {
        CreateAllCard();
    }
    textChestName->SetText(std::move(chestName));
    // An id counts once per entry, so 3 of 8 entries give 37.50%. Ids without a row still add to
    // the total.
    std::map<std::string, float> entries;
    float total = 0;
    for (const ChestModel& chest : listChestModel) {
        for (const ItemInChest& item : chest.listItem) {
            ++entries[item.cardId];
            ++total;
        }
    }
    for (RateItem* row : listRateItem) {
        // An item absent from these chests reads as 0 and its row is hidden. A match implies a
        // total above zero, so an empty list never reaches the division.
        const float matches = entries[row->itemId];
        row->Object().SetActive(matches > 0);
        if (matches > 0) {
            row->SetChance(matches / total * 100);
        }
    }
}

void PanelTips::OnEnable() { text->SetText("Tips: " + KvUtilRand::TakeRandom1(listTips)); }

} // namespace scrimo
