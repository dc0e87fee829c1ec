/*
 * Simulates chest rewards from the arena at `maxArenaIndex`. At start it builds a row of upgrade
 * cards, and each chest opened by hand then adds its gold and items to the running totals and to
 * those cards. The batch run draws from the same generator but only logs, leaving gold, the open
 * count and the cards as they were. The card list must exist before a chest is opened, or its
 * items have nowhere to go.
 */
#include "devtools/test_gen_chest_slot.h"

#include "core/tables/arena_lookup.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "core/util/kv_util_rand.h"
#include "core/util/text.h"
#include "engine/asset/parse_number.h"
#include "frontend/screens/cards/upgrade_widgets.h"

namespace scrimo {

void TestGenChestSlot::SetArenaIndex(std::string_view strIndex) {
    // Text that is no number and an index outside the arena list both leave the previous choice in
    // force.
    const auto index = ParseNumber<int>(strIndex);
    if (index && KvUtilRand::IsSaveIndex(ArenaLookup::Instance().listArena, *index)) {
        maxArenaIndex = *index;
    }
}

ChestSlot TestGenChestSlot::Generate(ChestType type) const {
    const ArenaLookup& arenas = ArenaLookup::Instance();
    // `at` throws when the index is out of range, so the default of 6 needs a table of at least
    // seven arenas.
    return arenas.GetChestSlotRewardFromArena(arenas.listArena.at(maxArenaIndex).arenaId, type);
}

void TestGenChestSlot::OpenChest(ChestType type) {
    textOpenCount->SetText(FormatAmount(++openCount));
    const ChestSlot slot = Generate(type);
    gold += slot.gold;
    for (const ItemInChest& item : slot.chestModel.listItem) {
        AddItem(item.cardId, item.quantity);
    }
    textGold->SetText(FormatAmount(gold));
    // Every card hears of the new total, not just those that the chest contained.
    for (UICardUpgradeShortCut* card : listCard) {
        card->SetCurrentGold(gold);
    }
}

void TestGenChestSlot::AddItem(const std::string& id, int amount) const {
    // An item whose id has no card is dropped silently.
    if (const auto card = std::ranges::find(listCard, id, &UICardUpgradeShortCut::cardId); card != listCard.end()) {
        (*card)->SetAmount((*card)->amount + amount);
    }
}

void TestGenChestSlot::CreateCardList() {
    // A copy, because sorting must not reorder the shared table. Heroes that no arena drops have
    // the key -1 and come first, and the stable sort keeps table order within an arena.
    auto heroes = CharacterLookup::Instance().listCharacterTemplate;
    std::ranges::stable_sort(heroes, {}, [](const CharacterModel& hero) { return CardFoundInArena(hero.name); });
    for (const CharacterModel& hero : heroes) {
        for (const std::string& id : {hero.name, hero.skill1Id, hero.skill2Id}) {
            listCard.emplace_back(CreateCard(id));
        }
    }
}

UICardUpgradeShortCut& TestGenChestSlot::CreateCard(const std::string& cardId) const {
    auto& card = Instantiate(cardUpgrade, *containerCard).Require<UICardUpgradeShortCut>();
    card.SetCard(cardId);
    card.SetAmount(0);
    card.SetLevel(1);
    card.SetCurrentGold(gold);
    return card;
}

int TestGenChestSlot::CardFoundInArena(const std::string& id) {
    const auto& arenas = ArenaLookup::Instance().listArena;
    // The result is a position in the list, not an arena id: a card first dropped by the third
    // arena gives 2.
    const auto first = std::ranges::find_if(
        arenas, [&](const ArenaModel& arena) { return std::ranges::count(arena.listDropCardId, id) > 0; });
    return first != arenas.end() ? static_cast<int>(first - arenas.begin()) : -1;
}

void TestGenChestSlot::Test() const {
    std::vector<ItemInChest> totals; // In the order first met.
    for (int index = 0; index < testIteration; ++index) {
        const ChestType type = ArenaLookup::Instance().GetChestTypeReward(index);
        const ChestSlot slot = Generate(type);
        std::string items;
        int cards = 0;
        for (const ItemInChest& item : slot.chestModel.listItem) {
            items += fmt::format("{} {} ", item.cardId, item.quantity);
            cards += item.quantity;
            // A card met before is added to its entry, so two drops of 3 and 5 end as one line of
            // 8.
            if (const auto total = std::ranges::find(totals, item.cardId, &ItemInChest::cardId);
                total != totals.end()) {
                total->quantity += item.quantity;
            } else {
                totals.push_back(item);
            }
        }
        LogInfo("{} gold {} {} cardAmount {} {}", slot.arenaId, slot.gold, EnumName(type), slot.cardsAmount, items);
        // A mismatch ends the run early, but the totals below are still logged and include this
        // chest.
        if (cards != slot.cardsAmount) {
            LogError("slot card amount missmatch {} {}", cards, slot.cardsAmount);
            break;
        }
    }
    LogInfo("=====Drop Card Stat=====");
    for (const ItemInChest& total : totals) {
        LogInfo("{} {}", total.cardId, total.quantity);
    }
}

void TestGenChestSlot::PrintCardList() {
    std::string ids;
    std::string rarities;
    // Both strings grow by one line per call, so line n of the ids always belongs to line n of the
    // rarities.
    const auto list = [&](const std::string& id, Rarity rarity) {
        ids += id + '\n';
        rarities += EnumName(rarity) + '\n';
    };
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        list(hero.name, hero.rarity);
    }
    for (const SkillModel& skill : SkillLookup::Instance().listSkillModel) {
        list(skill.skillId, skill.rarity);
    }
    LogInfo("{}", ids);
    LogInfo("-----------------");
    LogInfo("{}", rarities);
}

} // namespace scrimo
