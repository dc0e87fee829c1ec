#pragma once

#include "frontend/screens/results/result_screen.h"

namespace scrimo {

/// The result of an arcade run. Every wave beaten pays gold, and only the whole run pays the ticket's reward.
class AfterArcadeBattleResult final : public ResultScreen {
public:
    Handle<Label> textDiamond; ///< Counts the ticket's reward.

    ArcadeAdmission ticket;
    ArcadeResult result;
    int rewardGold = 0; ///< For the waves.

    AfterArcadeBattleResult() : ResultScreen("DoubleGoldArcade") {}

    void SumbmitExpAndMoney() { Summarise(); }

    void OnStart() override;

private:
    void PayModeReward(UserGameModel& profile) override { profile.AddGold(rewardGold); }
};

} // namespace scrimo
