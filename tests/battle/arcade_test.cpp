/*
 * Plays arcade runs from the first wave to victory or defeat, and checks how the stage is chosen
 * from the saved admission. BeginRun starts the scene and puts in its own short waves, after which
 * the tests take turns between AwaitEnemy and KnockOut. The endings counter is raised by the end
 * event and shows whether a run ended once, twice or not at all. The stage tests instead go
 * through the preferences and the intro scene, as a real run does.
 */
#include "battle/hud/banners.h"
#include "battle/intro/intros.h"
#include "battle/logic/arcade_game_logic.h"
#include "content/ai/brains.h"
#include "core/startup/remote_tuning_variables.h"
#include "core/tables/tier_terms.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

class Arcade : public BattleTest {
protected:
    /// A run of that many waves of one enemy each.
    ArcadeGameLogic& BeginRun(std::size_t waves) {
        HandOver({Slot("Player1", "Korvu", 0)});
        logic = Begin<ArcadeGameLogic>("Arcade");
        // Replaces the stage's own waves, so that the tests know how many enemies will come and
        // that each has one life.
        logic->arcadeWaveList.listWave.assign(waves, ArcadeWave{.team = {{"Taglo", 1}}});
        logic->eventEndGame.Bind([this] { ++endings; });
        return *logic;
    }

    PlayerControl& AwaitEnemy() {
        // A new enemy joins at the end of the list with one life. One that has been beaten has
        // none left, so it is not taken for the next.
        EXPECT_TRUE(world.RunUntil([&] { return logic->listDeathMatchPlayer.back().life == 1; }, 5));
        return *logic->listDeathMatchPlayer.back().playerControl;
    }

    void LoseBothLives() {
        PlayerControl& enemy = AwaitEnemy();
        // The enemy is looked up once and used for both blows, as it outlives the player and no
        // new wave comes in between.
        KnockOut(Fighter(0), enemy);
        KnockOut(Fighter(0), enemy);
    }

    std::string SavedResult() const {
        logic->SaveArcadeResult();
        return prefs::GetString(GlobalPrefKey::StrLastArcadeResult);
    }

    Handle<ArcadeGameLogic> logic;
    int endings = 0;
};

TEST_F(Arcade, ARunIsWonAfterItsLastWaveAndStaysWon) {
    BeginRun(2);
    // Costs the player one of two lives before the win, so that the blow after the end is the one
    // that would have lost the run.
    KnockOut(Fighter(0), AwaitEnemy());
    KnockOut(AwaitEnemy(), Fighter(0));
    PlayerControl& last = AwaitEnemy();
    PlayerControl& illusion = logic->AddExtraCharacter("Taglo", 1, {}, axis::left, IllusionBrain());
    KnockOut(last, Fighter(0));
    // The last wave enemy is down, but an extra character on its team still stands and holds the
    // end back.
    EXPECT_FALSE(logic->isGameEnd);
    KnockOut(illusion, Fighter(0));
    driver.Run("until text VICTORY 1");

    KnockOut(Fighter(0), last);
    // The late death is counted in the player's record, yet it neither ends the run again nor
    // turns the victory round.
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(logic->listDeathMatchPlayer[0].dead, 2);
    driver.Run("until scene ArcadeResult");
    // Two waves of two give 2 and the share 1. The lost run further down beats one of four and
    // saves 1 and 0.25.
    EXPECT_THAT(prefs::GetRecord<ArcadeResult>(GlobalPrefKey::StrLastArcadeResult),
                testing::Optional(testing::FieldsAre(0, 2, 1)));
}

TEST_F(Arcade, OnlyAWaveEnemyDropsAnOrbAndItLiesWhereTheEnemyFell) {
    BeginRun(3);
    PlayerControl& enemy = AwaitEnemy();
    KnockOut(Fighter(0), enemy);
    // Neither the player's fall nor that of an extra character may leave an orb.
    KnockOut(logic->AddExtraCharacter("Taglo", 1, {}, axis::left, IllusionBrain()), Fighter(0));
    EXPECT_EQ(FindObject("HealthOrb"), nullptr);

    // Moves the enemy away from where it entered, so that the orb's place can be told from the
    // entry point.
    enemy.Object().SetPosition({5, 0, 1});
    KnockOut(enemy, Fighter(0));
    const SceneObject* orb = FindObject("HealthOrb");
    ASSERT_NE(orb, nullptr);
    world.RunFor(1.4f);
    EXPECT_THAT(orb->Position(), IsNear({5, 0, 1}, 2));
}

TEST_F(Arcade, ALostRunCanBeContinuedAndLostAgain) {
    BeginRun(4);
    int banners = 0;
    // Takes off the handlers that the scene put there, which would act on the end of the banner
    // while this test wants to stay and continue.
    FindFirst<ArcadeMatchResult>(true)->eventResultDone.Clear();
    FindFirst<ArcadeMatchResult>(true)->eventResultDone.Bind([&] {
        ++banners;
        // Hides the banner so that the second defeat can show it afresh.
        FindFirst<ArcadeMatchResult>()->Object().SetActive(false);
    });
    KnockOut(AwaitEnemy(), Fighter(0));
    LoseBothLives();
    driver.Run("until text DEFEAT 1\nwait 4");
    EXPECT_THAT(FromJson<ArcadeResult>(SavedResult()), testing::Optional(testing::FieldsAre(1, 1, 0.25f)));

    logic->ContinuePlay();
    // Continuing gives both lives back, so two more blows are needed for the next defeat.
    EXPECT_EQ(logic->listDeathMatchPlayer[0].life, 2);
    LoseBothLives();
    world.RunFor(4);
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(banners, 2);
}

TEST_F(Arcade, WhatIsOutOfRangeFallsBackToTheFirst) {
    const auto& table = ArcadeStageLookup::Instance();
    EXPECT_EQ(&StageOf({.difficultTier = 2, .randArcadeWaveIndex = 1}), &table.listAracdeWaveHard[1]);
    // An index below zero gives the first stage of the same tier, not of the easiest one.
    EXPECT_EQ(&StageOf({.difficultTier = 1, .randArcadeWaveIndex = -1}), &table.listAracdeWaveNormal[0]);

    // Nothing in the admission fits the tables. Tier 7 ends up as easy, stage 99 as the first and
    // wave 50 as wave 1, without an error in the log.
    prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeAdmission{.difficultTier = 7, .randArcadeWaveIndex = 99});
    prefs::SetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex, 50);
    driver.Run(
        fmt::format("scene ArcadeIntro\nuntil scene Arcade\nuntil text \"WAVE 1/{}\"\nwait 3\nexpect /errors == []",
                    table.listAracdeWaveEasy[0].listWave.size()));
}

TEST_F(Arcade, TheIntroAndTheBattleFightTheStageThatTheResultPaysBy) {
    const auto& table = ArcadeStageLookup::Instance();
    const auto firstEnemy = [](const ArcadeWaveList& stage) { return stage.listWave.at(0).team.at(0).characterName; };
    const ArcadeAdmission hard{
        .bet = TierTerms::Of(LeagueName::STORY, 2)->fee,
        .difficultTier = 2,
        .randArcadeWaveIndex = static_cast<int>(table.listAracdeWaveHard.size()) - 1,
        .rewardCurrency = {KVCurrency::DIAMOND, RemoteTuningVariables::Values().ArcadeHardRewardDiamond}};
    // Asks for one more of the reward than the hard tier gives. The whole ticket is then refused,
    // and the first easy stage is fought.
    ArcadeAdmission overpaid = hard;
    ++overpaid.rewardCurrency.num;
    // One past the last hard stage. Unlike StageOf above, which keeps to the tier, a ticket like
    // this drops to easy.
    ArcadeAdmission pastTheLastStage = hard;
    ++pastTheLastStage.randArcadeWaveIndex;
    for (const auto& [ticket, stage] : {std::pair{hard, &table.listAracdeWaveHard.back()},
                                        {overpaid, &table.listAracdeWaveEasy[0]},
                                        {pastTheLastStage, &table.listAracdeWaveEasy[0]}}) {
        HandOver({Slot("Player1", "Korvu", 0)});
        prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ticket);
        // Preferences outlast a scene, so the wave is set back for each ticket.
        prefs::SetInt(GlobalPrefKey::IntArcadeCurrentWaveIndex, 0);
        driver.Run("scene ArcadeIntro\nwait 0.5");
        // The intro and the battle each work out the stage, so both are compared with the same
        // expected one.
        EXPECT_EQ(FindFirst<ArcadeIntro>()->arcadeWave.team.at(0).characterName, firstEnemy(*stage));
        driver.Run("until scene Arcade\nwait 1.1");
        const ArcadeWaveList& fought = FindFirst<ArcadeGameLogic>()->arcadeWaveList;
        EXPECT_EQ(fought.listWave.size(), stage->listWave.size());
        EXPECT_EQ(firstEnemy(fought), firstEnemy(*stage));
    }
}

} // namespace
} // namespace scrimo
