/*
 * Handles a ranked battle, from its stored result to the new place on the league's ladder.
 * ReadStanding works out the final rank and count at the start, and PayModeReward later writes
 * just those. In between the display catches up by itself: once the experience bar is done,
 * UpdateRank lights the battles one at a time, and on a promotion raises eventRankUp, whose
 * listener calls ChangeRank. So curRank and totalRankBattle belong to the display, while finalRank
 * and finalRankBattle belong to the payout.
 */
#include "frontend/screens/results/after_battle_result.h"

#include "core/profile/tickets.h"
#include "core/profile/user_account_model.h"
#include "core/util/saturating.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float bonusShare = 0.2f;
constexpr float expPerTier = 0.15f;
constexpr float secondsPerPip = 0.8f;

/// Null at the top of the ladder.
const RankModel* RankAfter(int index) {
    const std::vector<RankModel>& ranks = RankLadder::Instance().listRank;
    const auto next = static_cast<std::size_t>(index) + 1;
    return next < ranks.size() ? &ranks[next] : nullptr;
}

} // namespace

void AfterBattleResult::OnStart() {
    // A win counts only in a league that has a ladder.
    const PVPResult result = ReadVersusResult(
        LeagueName::STANDARD, [](LeagueName league) { return TheProfile().GetRank(league).has_value(); });
    // The name has been parsed once by ReadVersusResult or was made from the fallback league, so
    // there is a value to take.
    leagueName = *ParseEnum<LeagueName>(result.leagueName);
    const auto ticket = ExpectTicket(GlobalPrefKey::StrPVPAdmission, PVPAdmission::Fallback(), leagueName);
    isWin = result.winnerTeam == 0;
    ReportOutcome("PVP" + result.leagueName, ticket.difficultTier);

    if (isWin) {
        // The tier adds at least one point: tier 4 gives 0.6 and is raised to 1, tier 10 gives
        // 1.5. At level 10 a win at tier 10 is worth 17 + 1.5, rounded down to 18.
        const float tierExp = std::max(1.0f, expPerTier * static_cast<float>(ticket.difficultTier));
        reward = {.exp = FloorToInt(VersusExp() + tierExp), .rankPoint = 1, .currency = ticket.reward};
    } else {
        reward = {.exp = FloorToInt(VersusExp())};
    }
    // Comes after the reward is set, because the new count includes its rankPoint.
    ReadStanding();
    rankLadder->CreateSubRank(curRank.rankName);
    ShowRank();

    Present(static_cast<float>(reward.currency.num) * bonusShare);
    Count(*textRankPoint, reward.rankPoint, countSeconds);
    Count(*textGold, reward.currency.num, 2 * countSeconds);
}

void AfterBattleResult::ReadStanding() {
    const LeagueStanding standing = TheProfile().GetRank(leagueName).value();
    curRank = RankLadder::Instance().RankOrFirst(standing.rankName);
    if (curRank.rankName != standing.rankName) {
        LogError("Rank Not Found {}", standing.rankName);
    }
    oldRankIndex = CurRankIndex();
    battleStartCount = std::max(0, standing.battles);
    totalRankBattle = SaturatingAdd(battleStartCount, reward.rankPoint);

    const RankModel* next = RankAfter(oldRankIndex);
    // If a rank takes 5 battles, a win at 4 makes 5 and moves on to the next rank with a count of
    // 0. At the top there is no next rank, so the count goes on rising.
    const bool isPromoted = isWin && next != nullptr && totalRankBattle >= curRank.battleAmountToNext;
    finalRank = isPromoted ? *next : curRank;
    finalRankBattle = isPromoted ? 0 : totalRankBattle;
}

void AfterBattleResult::ShowRank() const {
    rankLadder->SetRank(curRank.rankName, battleStartCount);
    textRankName->SetText(curRank.rankName);
    for (Image* image : {rankTrophy, rankMask}) {
        image->sprite = curRank.rankSprite;
        image->UseNaturalSize();
    }
}

void AfterBattleResult::CompleteExpBar() {
    if (IsLevelUpDue()) {
        // The rank has to wait. This method is called again when the bar stops after the level-up,
        // and the last call starts the rank display.
        eventLevelup.Raise();
    } else {
        eventStartDisplayRank.Raise();
        Start(UpdateRank());
    }
}

Routine AfterBattleResult::UpdateRank() {
    int battles = battleStartCount;
    // Going from 2 to 3 shows 2, waits, then shows 3. The full count of a rank is not drawn, since
    // the promotion takes its place.
    for (; battles <= totalRankBattle && battles < curRank.battleAmountToNext; ++battles) {
        rankLadder->SetRank(curRank.rankName, battles);
        co_await Seconds(secondsPerPip);
    }
    if (curRank.rankName != finalRank.rankName) {
        // A promotion leaves 0 here, so ChangeRank shows the new rank without starting another
        // walk.
        totalRankBattle = finalRankBattle;
        eventRankUp.Raise();
    }
}

void AfterBattleResult::ChangeRank() {
    // The window's last rank is still on the ladder, so below it RankAfter finds a rank and the
    // pointer can be followed.
    if (CurRankIndex() >= rankLadder->maxSubRankIndex) {
        return;
    }
    curRank = *RankAfter(CurRankIndex());
    battleStartCount = 0;
    ShowRank();
    if (totalRankBattle > 0) {
        Start(UpdateRank());
    }
}

void AfterBattleResult::PayModeReward(UserGameModel& profile) {
    // Only a climb gives a chest. The standing below is written in either case.
    if (const int newIndex = RankLadder::Instance().GetRankIndex(finalRank.rankName); newIndex > oldRankIndex) {
        TheServices().analytics.LevelUp(EnumName(leagueName), newIndex);
        LogInfo("give chest {}", finalRank.rankName);
        profile.AddChest(finalRank.rewardChest);
    }
    profile.SetRank(leagueName, finalRank.rankName, finalRankBattle);
}

} // namespace scrimo
