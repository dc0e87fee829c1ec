/*
 * Plays whole death matches, from the line-up that is handed over to the results panel and the way
 * back to the menu. HandOver stores the slots, Begin starts the scene from them, and Fighter then
 * finds a fighter by its place in the line-up. That same index leads to its record in
 * listDeathMatchPlayer, which Winners and the checks on kills and deaths rely on. A fighter has
 * two lives, so Eliminate knocks it out twice, and the last side left standing wins.
 */
#include "battle/hud/fighter_card.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "engine/animation/animator.h"
#include "engine/render/camera/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/world_bend.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "fighters/skill_caster.h"
#include "fighters/visuals/fighter_visuals.h"
#include "frontend/screens/death_match_result.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeathMatch : public BattleTest {
protected:
    // The answers keep the order of the line-up, so the tests can compare them by position.
    static std::vector<bool> Winners(const DeathMatchGameLogic& logic) {
        std::vector<bool> winners;
        for (const DeathMatchPlayerModel& record : logic.listDeathMatchPlayer) {
            winners.push_back(record.isWin);
        }
        return winners;
    }

    void Eliminate(std::size_t victim, std::size_t by) {
        KnockOut(Fighter(victim), Fighter(by));
        KnockOut(Fighter(victim), Fighter(by));
    }
};

TEST_F(DeathMatch, FightersAreBuiltFromTheirSlotsAndHeldForASecond) {
    // The name is in small letters on purpose: the hero must still be found, and the fighter below
    // carries the name as the table spells it.
    PlayerInGame veteran = Slot("AI", "skorrid", 1, 5);
    veteran.skill2Level = 3;
    HandOver({Slot("Player1", "Korvu", 0), veteran});
    // Control comes after one second, so it is checked at 0.9 and again at 1.1.
    driver.Run("scene DeathMatch\nwait 0.9");
    EXPECT_FALSE(Fighter(0).canControl);
    world.RunFor(0.2f);
    EXPECT_TRUE(Fighter(0).canControl);

    const CharacterModel& hero = *CharacterLookup::Instance().GetCharacterModel("Skorrid");
    EXPECT_EQ(Fighter(0).Object().tag, "Player");
    EXPECT_EQ(Fighter(1).Name(), "AI_Skorrid");
    EXPECT_EQ(Fighter(1).Object().tag, "AI");
    // Level 1 is the base, so level 5 adds four steps of the growth per level.
    EXPECT_FLOAT_EQ(Fighter(1).hitObject->m_CurrentHealth, (hero.stat.hp + 4 * hero.perLvStat.hp) * 22);
    // The second skill follows its own level of 3, not the fighter's 5.
    EXPECT_FLOAT_EQ(Fighter(1).slotSkill.at(1)->skillDamage,
                    SkillLookup::Instance().GetSkillModel(hero.skill2Id)->GetSkillValueAtLevel(3));

    // The hand-over is used once.
    EXPECT_EQ(Begin("DeathMatch").listDeathMatchPlayer.size(), 4u);
}

TEST_F(DeathMatch, AHeroOnTwoSidesWearsItsSecondLookOnTheSideThatFieldedItLaterAndItsPicturesShowIt) {
    const auto figureOf = [](std::size_t index) -> ModelRenderer& {
        return Fighter(index).animator->Object().Require<ModelRenderer>();
    };
    // In the first case both Korvus are on side 0 and look alike. In the second, side 1 fields him
    // first and keeps the usual look, so the one of side 0 at index 2 gets the alternate. The last
    // one belongs to side 1 again and looks like the first.
    const std::pair<std::vector<PlayerInGame>, std::vector<std::string>> cases[] = {
        {{Slot("AI", "Korvu", 0), Slot("AI", "Korvu", 0), Slot("AI", "Vosk", 1)},
         {"fighters/Korvu", "fighters/Korvu", "fighters/Vosk"}},
        {{Slot("AI", "Korvu", 1), Slot("AI", "Vosk", 1), Slot("AI", "Korvu", 0), Slot("AI", "korvu", 1)},
         {"fighters/Korvu", "fighters/Vosk", "fighters/Korvu:alternate", "fighters/Korvu"}},
    };
    for (const auto& [lineUp, models] : cases) {
        HandOver(lineUp);
        const auto& logic = Begin("DeathMatch");
        for (std::size_t index = 0; index < models.size(); ++index) {
            EXPECT_EQ(figureOf(index).GetModel().Name(), models[index]) << index;
            const Image& portrait = logic.CardOf(Fighter(index))->dummyRect->Require<Image>();
            EXPECT_EQ(portrait.sprite.name, ModelSprite(models[index], "portrait").name) << index;
        }
    }

    // Its flashes reach the figure in either look, and the results show the look that it wore.
    Fighter(2).Object().Require<SetEmissionColor>().BurnColorEffect();
    world.RunFor(0.1f);
    // A figure without any emission counts as black, so it fails here just as one whose flash has
    // faded.
    EXPECT_NE(figureOf(2).block.emission.value_or(colors::black), colors::black);
    // Index 2 is the last fighter of side 0 in the second line-up, so its loss ends the match.
    Eliminate(2, 0);
    driver.Run("until text Results");
    // The set sorts the names, so the check does not depend on the order of the rows. Duplicates
    // are kept, as two rows show the same picture.
    std::multiset<std::string> rows;
    for (const DeathMatchResultItem* row : FindAll<DeathMatchResultItem>()) {
        rows.insert(row->potrait->sprite.name);
    }
    EXPECT_THAT(rows, ElementsAre("fighters/Korvu:alternate@card", "fighters/Korvu@card", "fighters/Korvu@card",
                                  "fighters/Vosk@card"));
}

TEST_F(DeathMatch, ALevelFarBelowZeroStillGivesALivingFighterWhoseBlowsHurt) {
    PlayerInGame slot = Slot("AI", "Korvu", 0, -100);
    slot.skill1Level = -100;
    HandOver({slot});
    Begin("DeathMatch");
    EXPECT_FALSE(Fighter(0).IsDie());
    // Growth per level taken a hundred steps down would go below zero, and blows would then do
    // nothing or heal.
    EXPECT_GT(Fighter(0).attack, 0);
    EXPECT_GT(Fighter(0).slotSkill.at(0)->skillDamage, 0);
}

TEST_F(DeathMatch, ABadLineUpLogsOneErrorAndTheDefaultOneFights) {
    // The same check as every team's: a slot name longer than any that a game writes is refused too.
    const std::string longSlot = ToJson(TeamModel{.listCharacter = {Slot(std::string(65, 'P'), "Korvu", 0)}});
    // In turn: broken JSON, a list where an object belongs, an object without a line-up, an
    // unknown hero, and the slot name that is too long.
    for (const std::string& stored : {std::string("{\"listCharacter\":["), std::string("[]"), std::string("{}"),
                                      std::string(R"({"listCharacter":[{"characterName":"Nobody"}]})"), longSlot}) {
        // Errors are counted for each case, so those of the last one must go first.
        world.log.Clear();
        prefs::SetString(GlobalPrefKey::StrPlayerTeam, stored);
        // Set again for each case, because a hand-over is used up by the battle that reads it.
        prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
        EXPECT_EQ(Begin("DeathMatchDuo").listDeathMatchPlayer.size(), 2u) << stored;
        EXPECT_EQ(Errors().size(), 1u) << stored;
    }
}

TEST_F(DeathMatch, TheFirstDeathRespawnsAndTheSecondEndsOnThePanel) {
    auto& logic = Begin("DeathMatchDuo");
    PlayerControl& loser = Fighter(0);
    KnockOut(loser, Fighter(1));
    EXPECT_EQ(logic.CardOf(loser)->life, 1);
    // The return takes about three and a half seconds: still waiting at 3.4, back in control and
    // protected at 3.6.
    world.RunFor(3.4f);
    EXPECT_TRUE(loser.isWaitingInRestZone);
    world.RunFor(0.2f);
    EXPECT_TRUE(loser.canControl && loser.isGod);
    EXPECT_EQ(loser.hitObject->m_CurrentHealth, loser.hitObject->m_StartingHealth);
    EXPECT_FALSE(logic.isGameEnd);

    KnockOut(loser, Fighter(1));
    EXPECT_THAT(Winners(logic), ElementsAre(false, true));
    EXPECT_EQ(logic.listDeathMatchPlayer[1].kill, 2);
    // Each of the two knockouts adds one full bar of health to the winner's damage.
    EXPECT_FLOAT_EQ(logic.listDeathMatchPlayer[1].damage, 2 * loser.hitObject->m_StartingHealth);

    // The first key press comes too early and must not close the panel. The same key does so a
    // second later.
    driver.Run("until text Results\nwait 1\nkey J\nwait 1\nexpect /scene == DeathMatchDuo");
    const auto texts = VisibleTexts();
    // Compares where the two words stand among the visible texts, so the winner's row has to come
    // first.
    EXPECT_LT(std::ranges::find(texts, "Win"), std::ranges::find(texts, "Lose"));
    driver.Run("key J\nuntil scene Menu");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DeathMatch, ATeamWinsTogetherButWithoutTeamsOnlyTheLastOneDoes) {
    HandOver({Slot("Player1", "Korvu", 0), Slot("AI", "Vosk", 0), Slot("AI", "Taglo", 1)});
    const auto& teams = Begin("DeathMatch");
    Eliminate(1, 2);
    Eliminate(2, 0);
    // The fighter at index 1 is out of the match but still wins, because its team mate finished
    // the last enemy.
    EXPECT_THAT(Winners(teams), ElementsAre(true, true, false));

    // A team of -1 means no team at all, so fighters who share it are still enemies and one
    // elimination does not end the match.
    HandOver({Slot("Player1", "Korvu", -1), Slot("AI", "Vosk", -1), Slot("AI", "Taglo", -1)});
    const auto& melee = Begin("DeathMatch");
    Eliminate(0, 2);
    EXPECT_FALSE(melee.isGameEnd);
    Eliminate(1, 2);
    EXPECT_THAT(Winners(melee), ElementsAre(false, false, true));
}

TEST_F(DeathMatch, AWinnerWhoFallsAfterTheEndLosesALifeOnlyOnItsCard) {
    HandOver({Slot("Player1", "Korvu", 0), Slot("AI", "Vosk", 0), Slot("AI", "Taglo", 1)});
    const auto& logic = Begin("DeathMatch");
    Eliminate(2, 0);
    ASSERT_TRUE(logic.isGameEnd);

    PlayerControl& winner = Fighter(1);
    // Deals the blow directly for exactly the health that is left, then waits for the fall to play
    // out.
    winner.hitObject->TakeDamage({.damage = winner.hitObject->m_CurrentHealth,
                                  .attacker = Fighter(2).Object(),
                                  .attackerInCharge = Fighter(2).Object(),
                                  .damageFrom = DamageFrom::HARD});
    ASSERT_TRUE(world.RunUntil([&] { return winner.isReadyToSpawn; }, 10));
    // The card shows one life fewer than the record. The record was closed with the match, so its
    // lives, deaths and winners stay as they were.
    EXPECT_EQ(logic.CardOf(winner)->life, logic.listDeathMatchPlayer[1].life - 1);
    EXPECT_EQ(logic.listDeathMatchPlayer[1].dead, 0);
    EXPECT_THAT(Winners(logic), ElementsAre(true, true, false));
}

TEST_F(DeathMatch, AFallCostsHealthButNoLifeAndTheCameraFindsTheFighterAgain) {
    const auto& logic = Begin("DeathMatchDuo");
    PlayerControl& faller = Fighter(0);
    faller.Object().SetPosition({15, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return faller.isWaitingInRestZone; }, 5));
    world.RunFor(3);

    EXPECT_TRUE(faller.canControl && faller.isOnGround);
    // A fall takes 35 percent of the full health, which leaves 0.65.
    EXPECT_NEAR(faller.hitObject->m_CurrentHealth / faller.hitObject->m_StartingHealth, 0.65f, 1e-4);
    EXPECT_EQ(logic.listDeathMatchPlayer[0].life, 2);
    for (const PlayerControl* fighter : PlayerControl::listAllPlayer()) {
        // The world is drawn bent, so the point is bent in the same way before it is projected.
        // Otherwise the check would look at a place where the fighter is not seen.
        const Vec3 seen = Camera::Main()->WorldToViewport(BendPoint(fighter->Center()));
        // The depth is dropped, and 0.45 around the middle keeps a fighter at least 0.05 inside
        // the edges of the picture.
        EXPECT_THAT(Vec3(seen.x, seen.y, 0), IsNear({0.5f, 0.5f, 0}, 0.45f));
    }
}

TEST_F(DeathMatch, HelpComesAndGoesAndTheBackKeyAsksBeforeLeaving) {
    Begin("DeathMatchDuo");
    driver.Run("key F1\nuntil text \"Heavy blow\" 0.1\nkey X\nwait 0.1");
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Heavy blow")));
    // Stay must keep the battle going, which the two seconds show. Leaving takes two taps, so one
    // slip does not end a match.
    driver.Run("key Escape\nwait 0.5\ntap Stay\nwait 2\nexpect /scene == DeathMatchDuo\n"
               "tap Leave\nwait 0.5\ntap \"Confirm Leave\"\nuntil scene Menu");
}

} // namespace
} // namespace scrimo
