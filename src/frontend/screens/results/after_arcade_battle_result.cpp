/*
 * Turns a stored arcade result and its ticket into a reward, then hands over to the shared result
 * screen for display and payment. The reward goes through the base class, while the gold for waves
 * is kept in rewardGold and paid by PayModeReward.
 */
#include "frontend/screens/results/after_arcade_battle_result.h"

#include "battle/logic/arcade_game_logic.h"
#include "battle/teams.h"
#include "core/profile/tickets.h"

namespace scrimo {
namespace {

constexpr double goldPerEasyWave = 8;
constexpr double waveGoldPerTier = 2;
constexpr float defeatExpShare = 0.5f;
constexpr float bonusShare = 0.2f;

} // namespace

void AfterArcadeBattleResult::OnStart() {
    leagueName = LeagueName::STORY;
    ticket = ExpectTicket(GlobalPrefKey::StrArcadeAdmission, ArcadeAdmission::Fallback());
    result = prefs::ExpectRecord(GlobalPrefKey::StrLastArcadeResult, ArcadeResult{.winnerTeam = teams::enemy});
    // As the run of the ticket's stage can have ended: won after its last wave, or lost in one of them.
    const int waves = static_cast<int>(StageOf(ticket).listWave.size());
    isWin = result.winnerTeam == teams::player;
    result.winnerTeam = isWin ? teams::player : teams::enemy;
    // With 10 waves, a win counts as 10 and a defeat as 0 to 9, whatever number was stored.
    result.beatWave = isWin ? waves : std::clamp(result.beatWave, 0, std::max(0, waves - 1));
    result.progress = isWin ? 1 : Clamp01(result.progress);
    ReportOutcome("Arcade", ticket.difficultTier, {{"BeatWave", result.beatWave}});

    if (isWin) {
        reward = {.exp = ticket.rewardExp, .currency = ticket.rewardCurrency};
    } else {
        // A defeat at progress 0.5 with a ticket of 100 experience gives 0.5 * 100 * 0.5 = 25.
        reward = {.exp = FloorToInt(result.progress * static_cast<float>(ticket.rewardExp) * defeatExpShare),
                  .currency = {KVCurrency::DIAMOND, 0}};
    }
    // Four waves at tier 3 pay 4 * (8 + 2 * 3) = 56 gold.
    rewardGold = ToInt(result.beatWave * (goldPerEasyWave + waveGoldPerTier * ticket.difficultTier));

    Present(static_cast<float>(rewardGold) * bonusShare);
    Count(*textGold, rewardGold, countSeconds);
    Count(*textDiamond, reward.currency.num, 2 * countSeconds);
}

} // namespace scrimo
