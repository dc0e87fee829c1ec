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
    EXPECT_EQ(std::set(owned.begin(), owned.end()).size(), owned.size());

    std::vector<std::string> dropped;
    for (const ArenaModel& arena : ArenaLookup::Instance().listArena) {
        dropped.insert(dropped.end(), arena.listDropCardId.begin(), arena.listDropCardId.end());
    }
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
        EXPECT_NE(cycle, authored);
        EXPECT_TRUE(std::ranges::is_permutation(cycle, authored));
        EXPECT_EQ(*table.GetRandomChest(type), cycle.front());
    }
    table.legendTextColor = colors::red;
    EXPECT_EQ(table.RarityColorForText(Rarity::LEGENDARY), "<color=#FF0000>LEGENDARY</color>");
    EXPECT_EQ(table.RarityColorForText(static_cast<Rarity>(7)), "<color=#000000>7</color>");
}

TEST_F(Tables, OnlyHeroNamesMatchInAnyCase) {
    EXPECT_EQ(Scrimo3Main::GetCardName("PYRAVIX"), "Pyravix");
    EXPECT_EQ(Scrimo3Main::GetCardName("GoldSack"), "Gold Sack");
    EXPECT_EQ(Scrimo3Main::GetCardName("voskbarrier"), "UnKnow");
    EXPECT_FALSE(Scrimo3Main::GetCardGo("goldsack"));

    FlagLookup& flags = FlagLookup::Instance();
    EXPECT_GT(flags.listFlagModel.size(), 240);
    EXPECT_EQ(flags.SpriteOf("DE").name, "flags/us");
    flags.defaultFlagId = "nowhere";
    EXPECT_EQ(flags.defaultFlag(), flags.listFlagModel.front().flagSprite);
}

TEST_F(Tables, StatsGrowWithTheLevel) {
    const CharacterModel hero{.stat = {10, 2, 1}, .perLvStat = {1, 0.5f, 0.1f}};
    EXPECT_THAT(hero.GetCloneStatAtLevel(5), testing::FieldsAre(14, 4, testing::FloatEq(1.4f)));
    EXPECT_EQ(hero.GetCloneStatAtLevel(5).InGameHp(), 308);
    EXPECT_EQ(SkillModel{}.GetSkillValueAtLevel(5), 14);
}

TEST_F(Tables, AScoreFindsItsArena) {
    ArenaLookup ladder;
    ladder.listArena = {{"A", 0}, {"B", 100}, {"C", 300}, {"D", 300}};
    for (const auto& [score, id] : {std::pair{-1, "A"}, {99, "A"}, {100, "B"}, {299, "B"}, {300, "D"}}) {
        EXPECT_EQ(ladder.GetArenaByScore(score).arenaId, id);
    }
    EXPECT_EQ(ladder.GetChestTypeReward(2), ChestType::Rare);
    ladder.listRewardChestOrder = {ChestType::Rare, ChestType::Rare, ChestType::Epic};
    EXPECT_EQ(ladder.GetChestTypeReward(5), ChestType::Epic);

    ladder.listArena[2].qualifiedScore = 50;
    ladder.CheckQualifiedScore();
    EXPECT_THAT(Errors(), ElementsAre("Cqualified score must >= 100"));
}

TEST_F(Tables, ArenaChestsGrowWithTheArenaAndKeepTheirGuarantees) {
    struct Case {
        std::size_t arena;
        ChestType type;
        int gold, hours;
        std::vector<int> quantities;
    };
    const ArenaLookup& ladder = ArenaLookup::Instance();
    for (const Case& c : {Case{0, ChestType::Rare, 96, 3, {2, 2, 2}},
                          {0, ChestType::Epic, 384, 8, {3, 3, 3, 3}},
                          {0, ChestType::Legend, 576, 12, {3, 1, 5, 5, 4}},
                          {2, ChestType::Rare, 128, 3, {3, 3, 2}},
                          {3, ChestType::Rare, 144, 3, {1, 4, 4}},
                          {4, ChestType::Epic, 768, 8, {6, 6, 6, 6}},
                          {1, ChestType::Legend, 800, 12, {5, 2, 6, 6, 6}}}) {
        const ChestSlot slot = ladder.GetChestSlotRewardFromArena(ladder.listArena[c.arena].arenaId, c.type);
        EXPECT_EQ(slot.gold, c.gold);
        EXPECT_EQ(slot.unlockDuration, c.hours * 3600);
        std::vector<int> quantities;
        std::set<std::string> ids;
        for (const ItemInChest& item : slot.chestModel.listItem) {
            quantities.push_back(item.quantity);
            EXPECT_TRUE(ids.insert(item.cardId).second);
            EXPECT_EQ(FindCard(item.cardId)->rarity, item.rarity);
        }
        EXPECT_EQ(quantities, c.quantities);
        EXPECT_TRUE(slot.atleastEpic == 0 || slot.chestModel.listItem[0].rarity == Rarity::EPIC);
        EXPECT_TRUE(slot.atleastLegend == 0 || slot.chestModel.listItem[1].rarity == Rarity::LEGENDARY);
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Tables, ABetterCardMustSurviveASecondDraw) {
    ArenaLookup ladder;
    ladder.listArena = {
        {.listDropCardId = {"Korvu"}}, {.listDropCardId = {"Korvu", "Mesko"}}, {.listDropCardId = {"Vosk"}}};
    int epicFirst = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const ChestModel chest = ladder.GetChestFromArena(1, ChestType::Rare, 6, 0, 0);
        ASSERT_EQ(chest.listItem.size(), 2);
        epicFirst += chest.listItem[0].cardId == "Mesko" ? 1 : 0;
    }
    EXPECT_NEAR(epicFirst, 250, 50);
}

TEST_F(Tables, AnEmptyPoolLeavesOnlyTheGuarantees) {
    ArenaLookup ladder;
    ladder.listArena = {{.arenaId = "A", .listDropCardId = {"Nobody"}}};
    EXPECT_THAT(ladder.GetChestSlotRewardFromArena("A", ChestType::Epic).chestModel.listItem,
                ElementsAre(testing::FieldsAre(testing::_, 3, Rarity::EPIC)));
    EXPECT_THAT(Errors(), ElementsAre("Invalid CardId Nobody", "No possible card left", "No Card Left from At least"));
    EXPECT_EQ(ladder.GetChestSlotRewardFromArena("Elsewhere", ChestType::Legend).gold, 352);
}

} // namespace
} // namespace scrimo
