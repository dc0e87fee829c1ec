#pragma once

#include "core/tables/rank_ladder.h"
#include "frontend/screens/results/rank_ladder_ui.h"
#include "frontend/screens/results/result_screen.h"

namespace scrimo {

/// The result of a ranked battle. A win is one step on the league's ladder, shown after the experience.
class AfterBattleResult final : public ResultScreen {
public:
    Handle<Label> textRankPoint;
    Handle<Label> textRankName;
    Handle<Image> rankTrophy;
    Handle<Image> rankMask; ///< A second picture of the rank, for the rank-up to play with.
    Handle<RankLadderUI> rankLadder;

    Event<> eventStartDisplayRank;
    /// Whatever this plays must call `ChangeRank`.
    Event<> eventRankUp;

    RankModel curRank; ///< The rank on display.

    AfterBattleResult() : ResultScreen("DoubleGoldPvp") {}

    void ChangeRank();
    void SubmitNewRank() { Summarise(); }

    void OnStart() override;

private:
    void CompleteExpBar() override;
    void PayModeReward(UserGameModel& profile) override;

    void ReadStanding();
    void ShowRank() const;
    int CurRankIndex() const { return RankLadder::Instance().GetRankIndex(curRank.rankName); }
    Routine UpdateRank();

    // The display walks from the one count to the other.
    int battleStartCount = 0;
    int totalRankBattle = 0;

    int oldRankIndex = 0;
    RankModel finalRank;
    int finalRankBattle = 0;
};

} // namespace scrimo
