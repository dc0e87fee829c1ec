#include "frontend/screens/results/after_arcade_battle_result.h"

#include "core/records/prefs.h"

namespace scrimo {
namespace {

constexpr double goldPerEasyWave = 8;
constexpr double waveGoldPerTier = 2;
constexpr float defeatExpShare = 0.5f;
constexpr float bonusShare = 0.2f;

} // namespace

void AfterArcadeBattleResult::OnStart() {
    leagueName = LeagueName::STORY;
    ticket = prefs::ExpectRecord(GlobalPrefKey::StrArcadeAdmission, ArcadeAdmission::Fallback());
    result = prefs::ExpectRecord(GlobalPrefKey::StrLastArcadeResult, ArcadeResult{.winnerTeam = 1});
    isWin = result.winnerTeam == 0;
    ReportOutcome("Arcade", ticket.difficultTier, {{"BeatWave", result.beatWave}});

    if (isWin) {
        reward = {.exp = ticket.rewardExp, .currency = ticket.rewardCurrency};
    } else {
        reward = {.exp = FloorToInt(Clamp01(result.progress) * static_cast<float>(ticket.rewardExp) * defeatExpShare),
                  .currency = {KVCurrency::DIAMOND, 0}};
    }
    rewardGold =
        ToInt(std::max(0, result.beatWave) * (goldPerEasyWave + waveGoldPerTier * std::max(0, ticket.difficultTier)));

    Present(static_cast<float>(rewardGold) * bonusShare);
    Count(*textGold, rewardGold, countSeconds);
    Count(*textDiamond, reward.currency.num, 2 * countSeconds);
}

} // namespace scrimo
