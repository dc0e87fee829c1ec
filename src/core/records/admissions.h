#pragma once

#include "core/records/chests.h"
#include "core/records/currency_model.h"

#include <string>

/// Tickets, which a mode screen writes for the battle, and results, which the battle writes for its result screen.
namespace scrimo {

/// Easy, normal and hard, of a ranked ticket and of an arcade run.
inline constexpr int difficultyTierCount = 3;

struct PVPAdmission {
    CurrencyModel bet{};
    int difficultTier = 0;
    CurrencyModel reward{};

    /// Stands in for a ticket that is missing.
    static PVPAdmission Fallback() { return {.bet = {KVCurrency::STAMINA, 1}, .reward = {KVCurrency::GOLD, 100}}; }
};

struct ArcadeAdmission {
    CurrencyModel bet{};
    int difficultTier = 0;
    int randArcadeWaveIndex = 0; ///< which stage of the tier
    CurrencyModel rewardCurrency{};
    int rewardExp = 0;

    /// Stands in for a ticket that is missing.
    static ArcadeAdmission Fallback() {
        return {.bet = {KVCurrency::STAMINA, 1}, .rewardCurrency = {KVCurrency::DIAMOND, 5}};
    }
};

struct ArenaAdmission {
    CurrencyModel bet{};
    std::string arenaId{};
    bool isAuto = false; ///< the player's team fights on its own
    ChestSlot reward{};
};

struct PVPResult {
    std::string leagueName{};
    int winnerTeam = 0;
    int team0Handicap = 0;
};

struct ArcadeResult {
    int winnerTeam = 0;
    int beatWave = 0;
    float progress = 0; ///< 0 to 1
};

/// What a result screen pays. It is never stored.
struct BattleRewardModel {
    int exp = 0;
    int rankPoint = 0;
    CurrencyModel currency{};
    ChestSlot chestSlotData{};
};

} // namespace scrimo
