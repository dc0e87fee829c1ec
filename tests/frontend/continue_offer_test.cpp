/*
 * Loses an arcade run on purpose and checks the offer to continue: taking it revives the team,
 * while giving up or having adverts switched off leads to the result screen.
 */
#include "battle/logic/arcade_game_logic.h"
#include "frontend/screens/results/panel_continue.h"
#include "services/services.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

class ContinueOffer : public BattleTest {
protected:
    ArcadeGameLogic& LoseARun() {
        prefs::SetRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeAdmission::Fallback());
        HandOver({Slot("Player1", "Taglo", 0)});
        auto& logic = Begin<ArcadeGameLogic>("Arcade");
        world.RunFor(1.5f);
        LoseBothLives();
        return logic;
    }

    void LoseBothLives() {
        KnockOut(Fighter(0), Fighter(1));
        KnockOut(Fighter(0), Fighter(1));
    }
};

TEST_F(ContinueOffer, EvenASkippedVideoBringsTheTeamBackAndTheOfferCountsDownAgain) {
    const ArcadeGameLogic& logic = LoseARun();
    // Most of the first countdown is used up here, so the "9" of the second offer proves that it
    // starts afresh.
    driver.Run("until text \"Keep fighting?\"\nwait 7.5\ntap Continue\nwait 2\ntap Skip\nwait 0.1");
    EXPECT_FALSE(logic.isGameEnd);

    LoseBothLives();
    driver.Run("until text \"Keep fighting?\"");
    const Handle number = *FindFirst<PanelContinue>()->textNum;
    EXPECT_EQ(number->Text(), "9");
    // The back key must not close the offer or hurry it: 8.5 seconds later the count has gone from
    // 9 to 1 as usual.
    driver.Run("key Escape\nwait 8.5");
    EXPECT_EQ(number->Text(), "1");
    driver.Run("until scene ArcadeResult 1.5\nuntil text DEFEAT! 1");
}

TEST_F(ContinueOffer, GivingUpOrHavingNoVideoLeadsToTheResult) {
    LoseARun();
    driver.Run("until text \"Keep fighting?\"\nwait 0.5\ntap \"Give up\"\nuntil scene ArcadeResult 1");
    // With adverts off no offer is answered; the result has to come by itself.
    TheServices().settings.ads.enabled = false;
    LoseARun();
    driver.Run("until scene ArcadeResult 5");
}

} // namespace
} // namespace scrimo
