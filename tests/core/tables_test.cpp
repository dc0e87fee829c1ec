/*
 * Checks that the shipped lookup tables agree with each other, and that arenas, levels and chests
 * follow their rules. The tables are reached through Instance(), and what one names, such as an
 * arena's drops or an arcade enemy, is held against what another defines. Where a rule needs known
 * numbers, a test builds a short ArenaLookup ladder of its own. Complaints of the lookups go to
 * the log, so Errors() is read after the calls that may cause them. Chest draws are random, so
 * their tests repeat them and check either every draw or a frequency within a margin.
 */
#include "content/game.h"
#include "core/startup/scrimo3_main.h"
#include "core/tables/arcade_stage_lookup.h"
#include "core/tables/arena_lookup.h"
#include "core/tables/cards.h"
#include "core/tables/character_lookup.h"
#include "core/tables/chest_item_lookup.h"
#include "core/tables/flag_lookup.h"
#include "core/tables/gold_gem_lookup.h"
#include "core/tables/potrait_lookup.h"
#include "core/tables/rank_ladder.h"
#include "core/tables/skill_lookup.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tables = WorldTest;

TEST_F(Tables, NameNothingThatDoesNotExist) {
    const CharacterLookup& heroes = CharacterLookup::Instance();
    std::vector<std::string> owned;
    for (const CharacterModel& hero : heroes.listCharacterTemplate) {
        owned.insert(owned.end(), {hero.name, hero.skill1Id, hero.skill2Id});
    }
    EXPECT_THAT(AllCardIds(), testing::UnorderedElementsAreArray(owned));
    // The match above counts repeats on both sides, so it would accept a name that occurs twice in
    // each. The set drops repeats, and its size then falls short.
    EXPECT_EQ(std::set(owned.begin(), owned.end()).size(), owned.size());

    std::vector<std::string> dropped;
    for (const ArenaModel& arena : ArenaLookup::Instance().listArena) {
        dropped.insert(dropped.end(), arena.listDropCardId.begin(), arena.listDropCardId.end());
    }
    // An exact match in any order: a card that two arenas list fails, and so does one that no
    // arena lists.
    EXPECT_THAT(dropped, testing::UnorderedElementsAreArray(owned));
    ArenaLookup::Instance().CheckQualifiedScore();

    for (const int tier : {0, 1, 2}) {
        EXPECT_GE(ArcadeStageLookup::Instance().StagesOf(tier).size(), 3);
        for (const ArcadeWaveList& stage : ArcadeStageLookup::Instance().StagesOf(tier)) {
            for (const ArcadeWave& wave : stage.listWave) {
                for (const PlayerInGame& enemy : wave.ToListPlayerInGame()) {
                    EXPECT_THAT(owned, testing::Contains(enemy.characterName));
                }
            }
        }
    }
    const PotraitLookup& portraits = PotraitLookup::Instance();
    for (const std::string& id : {portraits.defaultPortraitId, {"Pelorin"}, {"OskriRise"}, {"Taglo"}}) {
        EXPECT_TRUE(portraits.GetPotraitModel(id)) << id;
    }
    // An empty optional stands for a portrait that is not locked at first, so its cost is not
    // read.
    std::set<std::optional<KVCurrency>> prices;
    for (const PotraitModel& portrait : portraits.listPotrait) {
        prices.insert(portrait.isDefaultLock ? std::optional(portrait.costToUnlock.currency) : std::nullopt);
    }
    EXPECT_THAT(prices, testing::IsSupersetOf({std::optional<KVCurrency>(), std::optional(KVCurrency::GOLD),
                                               std::optional(KVCurrency::DIAMOND), std::optional(KVCurrency::ADS)}));
    EXPECT_GE(ArenaLookup::Instance().listArena.size(), 7);
    EXPECT_THAT(ArenaLookup::Instance().listRewardChestOrder, testing::Contains(ChestType::Legend));
    EXPECT_GE(RankLadder::Instance().listRank.size(), 9);
    EXPECT_THAT(Errors(), IsEmpty());
}

// The skill names are checked while the text is read. The first skill exists, so the complaint is
// about the second, and it must name the line of that field, the fifth of the text, not the
// second, where the hero's record starts.
TEST_F(Tables, AHeroWhoNamesAnUnknownSkillIsRefusedWithItsLine) {
    const std::string hero =
        "listCharacterTemplate:\n"
        "  - {name: Bramble, displayName: Bramble, rarity: RARE, template: Korvu, potrait: Korvu,\n"
        "     stat: {hp: 20, attack: 3, mpRegen: 1}, perLvStat: {hp: 1, attack: 1, mpRegen: 0},\n"
        "     skill1Id: KorvuRapidPunch,\n"
        "     skill2Id: Nope}\n";
    EXPECT_THAT([&] { AssetNode::Parse(hero, "heroes.yaml").As<CharacterLookup>(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("heroes.yaml:5: there is no skill 'Nope'")));
}

TEST_F(Tables, EveryPictureAndFighterExists) {
    DefineContent(world);
    std::vector<Sprite> pictures{PotraitLookup::Instance().defaultPortrait};
    // std::ranges::transform goes through std::invoke, so picture may be a function of a card id
    // or a pointer to a member of the record.
    const auto collect = [&](const auto& records, auto picture) {
        std::ranges::transform(records, std::back_inserter(pictures), picture);
    };
    collect(AllCardIds(), Scrimo3Main::GetCardGo);
    collect(GoldGemLookup::Instance().listModel, &GoldGemModel::cardObject);
    collect(PotraitLookup::Instance().listPotrait, &PotraitModel::cardObject);
    collect(FlagLookup::Instance().listFlagModel, &FlagModel::flagSprite);
    collect(RankLadder::Instance().listRank, &RankModel::rankSprite);
    collect(RankLadder::Instance().listRank, &RankModel::rankIcon);
    collect(ArenaLookup::Instance().listArena, &ArenaModel::icon);

    auto& image = AddElement(CreateObject("Screen"), "Picture").Add<Image>();
    for (const Sprite& picture : pictures) {
        image.sprite = picture;
        EXPECT_GT(image.NaturalSize().x, 0) << picture.name;
    }
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        EXPECT_TRUE(hero.FighterTemplate()) << hero.name;
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Tables, PreparedChestsAreSoundAndEachComesOnceInACycle) {
    ChestItemLookup& table = ChestItemLookup::Instance();
    // The pairs hold copies of the lists, taken before the shuffle so that they keep the authored
    // order whatever the shuffle does to the table.
    const std::pair<ChestType, std::vector<ChestModel>> lists[] = {{ChestType::Rare, table.listRareChestResult},
                                                                   {ChestType::Epic, table.listEpicChestResult},
                                                                   {ChestType::Legend, table.listLegendaryChestResult}};
    table.ShuffleAllChestType();
    for (const auto& [type, authored] : lists) {
        EXPECT_GE(authored.size(), 12);
        std::vector<ChestModel> cycle;
        for (const ChestModel& chest : authored) {
            cycle.push_back(*table.GetRandomChest(type));
            EXPECT_EQ(chest.chestType, type);
            for (const ItemInChest& item : chest.listItem) {
                ASSERT_TRUE(FindCard(item.cardId)) << item.cardId;
                EXPECT_EQ(FindCard(item.cardId)->rarity, item.rarity) << item.cardId;
            }
        }
        // One round must give the same chests in another order. If 12 chests all differ, a fair
        // shuffle leaves them in place once in 12!, about 479 million.
        EXPECT_NE(cycle, authored);
        EXPECT_TRUE(std::ranges::is_permutation(cycle, authored));
        // The draw after a full round starts the cycle over with the chest that came first.
        EXPECT_EQ(*table.GetRandomChest(type), cycle.front());
    }
    table.legendTextColor = colors::red;
    EXPECT_EQ(table.RarityColorForText(Rarity::LEGENDARY), "<color=#FF0000>LEGENDARY</color>");
    EXPECT_EQ(table.RarityColorForText(static_cast<Rarity>(7)), "<color=#000000>7</color>");
}

// A hero in capitals is found and answered in the table's spelling. A skill in lower case gets the
// fallback name UnKnow, and an item in lower case gets no picture.
TEST_F(Tables, OnlyHeroNamesMatchInAnyCase) {
    EXPECT_EQ(Scrimo3Main::GetCardName("PYRAVIX"), "Pyravix");
    EXPECT_EQ(Scrimo3Main::GetCardName("GoldSack"), "Gold Sack");
    EXPECT_EQ(Scrimo3Main::GetCardName("voskbarrier"), "UnKnow");
    EXPECT_FALSE(Scrimo3Main::GetCardGo("goldsack"));

    FlagLookup& flags = FlagLookup::Instance();
    EXPECT_GT(flags.listFlagModel.size(), 240);
    EXPECT_EQ(flags.SpriteOf("DE").name, "flags/us");
    // When no record has the default id, the first flag of the list takes its place.
    flags.defaultFlagId = "nowhere";
    EXPECT_EQ(flags.defaultFlag(), flags.listFlagModel.front().flagSprite);
}

TEST_F(Tables, StatsGrowWithTheLevel) {
    // Level 1 is the base, so level 5 adds four steps: hp 10 + 4 * 1 = 14, attack 2 + 4 * 0.5 = 4,
    // mpRegen 1 + 4 * 0.1 = 1.4.
    const CharacterModel hero{.stat = {10, 2, 1}, .perLvStat = {1, 0.5f, 0.1f}};
    EXPECT_THAT(hero.GetCloneStatAtLevel(5), testing::FieldsAre(14, 4, testing::FloatEq(1.4f)));
    EXPECT_EQ(hero.GetCloneStatAtLevel(5).InGameHp(), 308);
    EXPECT_EQ(SkillModel{}.GetSkillValueAtLevel(5), 14);
}

TEST_F(Tables, AScoreFindsItsArena) {
    ArenaLookup ladder;
    // The last arena whose score is reached wins: 300 gives D although C asks the same. Bounds are
    // inclusive, so 100 is B and 99 still A, and a score below the first arena's, such as -1,
    // gives A as well.
    ladder.listArena = {{"A", 0}, {"B", 100}, {"C", 300}, {"D", 300}};
    for (const auto& [score, id] : {std::pair{-1, "A"}, {99, "A"}, {100, "B"}, {299, "B"}, {300, "D"}}) {
        EXPECT_EQ(ladder.GetArenaByScore(score).arenaId, id);
    }
    EXPECT_EQ(ladder.GetChestTypeReward(2), ChestType::Rare);
    // The order has three entries and is asked for number 5: a count past the end still gets a
    // chest, here the one at index 2.
    ladder.listRewardChestOrder = {ChestType::Rare, ChestType::Rare, ChestType::Epic};
    EXPECT_EQ(ladder.GetChestTypeReward(5), ChestType::Epic);

    // C now asks 50 after B's 100, which is reported. D asks 300 after C's 50 and draws no
    // complaint.
    ladder.listArena[2].qualifiedScore = 50;
    ladder.CheckQualifiedScore();
    EXPECT_THAT(Errors(), ElementsAre("Cqualified score must >= 100"));
}

TEST_F(Tables, ArenaChestsGrowWithTheArenaAndKeepTheirGuarantees) {
    // For the arena at position i: a Rare chest holds i + 6 cards and 16 i + 96 gold, and one epic from i = 3 on; an
    // Epic one 3 i + 12 cards, 96 i + 384 gold and a quarter of them epic; a Legend one 7 i + 18 cards, 224 i + 576
    // gold, a fifth epic and a tenth legendary. The guarantees come first, and the other cards are dealt in turn.
    struct Case {
        int arena;
        ChestType type;
        int cards, gold, epic, legend, hours;
        // Copies of each card, in the order of the chest's list. In these cases a Rare chest lists
        // three cards, an Epic one four and a Legend one five, guarantees included.
        std::vector<int> quantities;
    };
    const ArenaLookup& ladder = ArenaLookup::Instance();
    // Fractions are dropped. The Legend chest of arena 3 has 7 * 3 + 18 = 39 cards: a fifth is
    // 7.8, so 7 are epic, a tenth is 3.9, so 3 are legendary, and the other 29 are dealt to three
    // cards as 10, 10 and 9.
    for (const Case& c : {Case{0, ChestType::Rare, 6, 96, 0, 0, 3, {2, 2, 2}},
                          {0, ChestType::Epic, 12, 384, 3, 0, 8, {3, 3, 3, 3}},
                          {0, ChestType::Legend, 18, 576, 3, 1, 12, {3, 1, 5, 5, 4}},
                          {1, ChestType::Rare, 7, 112, 0, 0, 3, {3, 2, 2}},
                          {1, ChestType::Epic, 15, 480, 3, 0, 8, {3, 4, 4, 4}},
                          {1, ChestType::Legend, 25, 800, 5, 2, 12, {5, 2, 6, 6, 6}},
                          {2, ChestType::Rare, 8, 128, 0, 0, 3, {3, 3, 2}},
                          {3, ChestType::Rare, 9, 144, 1, 0, 3, {1, 4, 4}},
                          {3, ChestType::Epic, 21, 672, 5, 0, 8, {5, 6, 5, 5}},
                          {3, ChestType::Legend, 39, 1248, 7, 3, 12, {7, 3, 10, 10, 9}},
                          {4, ChestType::Epic, 24, 768, 6, 0, 8, {6, 6, 6, 6}},
                          {6, ChestType::Rare, 12, 192, 1, 0, 3, {1, 6, 5}},
                          {6, ChestType::Epic, 30, 960, 7, 0, 8, {7, 8, 8, 7}},
                          {6, ChestType::Legend, 60, 1920, 12, 6, 12, {12, 6, 14, 14, 14}}}) {
        const std::string& arenaId = ladder.listArena.at(static_cast<std::size_t>(c.arena)).arenaId;
        // A card drops in its own arena and in those above it, so arena 2 draws from lists 0, 1
        // and 2.
        std::set<std::string> reached;
        for (std::size_t arena = 0; arena <= static_cast<std::size_t>(c.arena); ++arena) {
            reached.insert(ladder.listArena[arena].listDropCardId.begin(),
                           ladder.listArena[arena].listDropCardId.end());
        }
        // The rarities due at the front of the list. A guarantee takes one entry however many
        // copies it has: a Legend chest expects epic, then legendary, a Rare one of arena 3 just
        // epic, and a Rare one of arena 0 nothing.
        std::vector<Rarity> guaranteed(static_cast<std::size_t>(c.epic > 0), Rarity::EPIC);
        guaranteed.resize(guaranteed.size() + static_cast<std::size_t>(c.legend > 0), Rarity::LEGENDARY);

        for (int draw = 0; draw < 10; ++draw) {
            SCOPED_TRACE(fmt::format("a {} chest of arena {}", EnumName(c.type), c.arena));
            const ChestSlot slot = ladder.GetChestSlotRewardFromArena(arenaId, c.type);
            EXPECT_EQ(std::tie(slot.state, slot.arenaId, slot.chestModel.chestType),
                      std::tuple(ChestSlotState::Locked, arenaId, c.type));
            EXPECT_THAT((std::vector{slot.cardsAmount, slot.gold, slot.diamond, slot.atleastEpic, slot.atleastLegend}),
                        ElementsAre(c.cards, c.gold, 0, c.epic, c.legend));
            EXPECT_EQ(slot.unlockDuration, c.hours * 3600);
            std::vector<int> quantities;
            std::set<std::string> ids;
            for (const ItemInChest& item : slot.chestModel.listItem) {
                quantities.push_back(item.quantity);
                EXPECT_TRUE(ids.insert(item.cardId).second);
                EXPECT_TRUE(reached.contains(item.cardId)) << item.cardId << " does not drop there yet";
                EXPECT_EQ(FindCard(item.cardId)->rarity, item.rarity);
                // k is the position of the item just added. The entries after the guarantees may
                // have any rarity, so they are not compared.
                if (const std::size_t k = quantities.size() - 1; k < guaranteed.size()) {
                    EXPECT_EQ(item.rarity, guaranteed[k]);
                }
            }
            EXPECT_EQ(quantities, c.quantities);
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Tables, OnlyAChestOfAnArenaOnTheLadderAndOfAKnownTypeCouldHaveBeenDrawn) {
    const ArenaLookup& ladder = ArenaLookup::Instance();
    const std::string& arenaId = ladder.listArena.at(0).arenaId;
    EXPECT_TRUE(ladder.CouldHaveDrawn(ladder.GetChestSlotRewardFromArena(arenaId, ChestType::Rare)));
    // A chest drawn as the rules would draw it for an arena that is not on the ladder: empty, and a little poorer.
    EXPECT_FALSE(ladder.CouldHaveDrawn(ladder.GetChestSlotRewardFromArena("Nowhere", ChestType::Rare)));
    ChestSlot unknownType = ladder.GetChestSlotRewardFromArena(arenaId, ChestType::Rare);
    unknownType.chestModel.chestType = static_cast<ChestType>(3);
    EXPECT_FALSE(ladder.CouldHaveDrawn(unknownType));
}

TEST_F(Tables, ABetterCardMustSurviveASecondDraw) {
    ArenaLookup ladder;
    // Korvu is in two lists but counts once in the pool, so arena 1 draws from two cards and the
    // whole ladder from three.
    ladder.listArena = {
        {.listDropCardId = {"Korvu"}}, {.listDropCardId = {"Korvu", "Mesko"}}, {.listDropCardId = {"Vosk"}}};
    int epicFirst = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const ChestModel chest = ladder.GetChestFromArena(1, ChestType::Rare, 6, 0, 0);
        // A Rare chest has room for three cards, but with a pool of two it comes out shorter
        // instead of repeating one.
        ASSERT_EQ(chest.listItem.size(), 2);
        epicFirst += chest.listItem[0].cardId == "Mesko" ? 1 : 0;
    }
    // Mesko leads when it is drawn, one time in two, and then drawn again, one in two: 1000 / 4 =
    // 250. The standard deviation of that count is about 14, so chance seldom exceeds a margin of
    // 50.
    EXPECT_NEAR(epicFirst, 250, 50);
    // Past the top of the ladder, every arena's cards and no more.
    EXPECT_EQ(ladder.GetChestFromArena(7, ChestType::Rare, 6, 0, 0).listItem.size(), 3);
}

TEST_F(Tables, AnEmptyPoolLeavesOnlyTheGuarantees) {
    ArenaLookup ladder;
    ladder.listArena = {{.arenaId = "A", .listDropCardId = {"Nobody"}}};
    // An Epic chest of the first arena has 12 cards. The three guaranteed epic ones still get an
    // entry, whatever its card id, while the other nine have no card to go to and are left out.
    EXPECT_THAT(ladder.GetChestSlotRewardFromArena("A", ChestType::Epic).chestModel.listItem,
                ElementsAre(testing::FieldsAre(testing::_, 3, Rarity::EPIC)));
    EXPECT_THAT(Errors(), ElementsAre("Invalid CardId Nobody", "No possible card left", "No Card Left from At least"));
    // An arena that is not on the ladder counts as position -1, so the gold is 576 - 224 = 352.
    EXPECT_EQ(ladder.GetChestSlotRewardFromArena("Elsewhere", ChestType::Legend).gold, 352);
}

} // namespace
} // namespace scrimo
