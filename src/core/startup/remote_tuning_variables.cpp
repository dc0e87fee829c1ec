/*
 * Publishes the economy's numbers for the world and refreshes them from the remote service.
 * OnStart puts the defaults in place and asks for a fetch; each update then builds a full set from
 * the defaults, checks it value by value, and hands it to Values() and to the card and experience
 * curves.
 */
#include "core/startup/remote_tuning_variables.h"

#include "core/profile/user_game_model.h"
#include "services/services.h"

namespace scrimo {
namespace {

/// The least that a divisor or an exponent may be.
constexpr float tiny = 1e-3f;
/// Both curves divide by the top level less one.
constexpr int leastTopLevel = 2;

/// Replaces a default by the remote value.
template <class T> void Take(std::string_view key, T& value, T least = 0) {
    T remote{};
    if constexpr (std::same_as<T, int>) {
        remote = TheServices().remote.GetInt(key, value);
    } else {
        remote = TheServices().remote.GetFloat(key, value);
    }
    // NaN fails both comparisons, and infinity fails the second, so neither gets through. A remote
    // MaxCardLevel of 1 is below its least value of 2, so the default stays and a warning is
    // logged.
    if (remote >= least && remote <= std::numeric_limits<T>::max()) {
        value = remote;
    } else {
        LogWarning("The remote value {} of {} is out of range", remote, key);
    }
}

// Works on its own copy, so the component's defaults stay intact for the next update. Where no
// least value is given it is 0: a price of 0 is taken, one of -1 is not.
TuningValues WithRemoteValues(TuningValues values) {
    Take("RareChestPrice", values.RareChestPrice);
    Take("EpicChestPrice", values.EpicChestPrice);
    Take("LegendaryChestPrice", values.LegendaryChestPrice);
    Take("StaminaMax", values.StaminaMax);
    Take("ArcadeEasyRewardExp", values.ArcadeEasyRewardExp);
    Take("ArcadeNormalRewardDiamond", values.ArcadeNormalRewardDiamond);
    Take("ArcadeEasyRewardDiamond", values.ArcadeEasyRewardDiamond);
    Take("ArcadeNormalRewardExp", values.ArcadeNormalRewardExp);
    Take("ArcadeHardRewardDiamond", values.ArcadeHardRewardDiamond);
    Take("ArcadeHardRewardExp", values.ArcadeHardRewardExp);
    Take("PvpStandardEasyRewardGold", values.PvpStandardEasyRewardGold);
    Take("PvpStandardNormalRewardGold", values.PvpStandardNormalRewardGold);
    Take("PvpStandardHardRewardGold", values.PvpStandardHardRewardGold);
    Take("PvpBrawlEasyRewardGold", values.PvpBrawlEasyRewardGold);
    Take("PvpBrawlNormalRewardGold", values.PvpBrawlNormalRewardGold);
    Take("PvpBrawlHardRewardGold", values.PvpBrawlHardRewardGold);
    Take("MaxCardLevel", values.MaxCardLevel, leastTopLevel);
    Take("TotalCardToMax", values.TotalCardToMax);
    Take("CardUseInc", values.CardUseInc, tiny);
    Take("CardUpgradeGoldBase", values.CardUpgradeGoldBase);
    Take("CardUpgradeGoldInc", values.CardUpgradeGoldInc);
    Take("StaminaRefillRate", values.StaminaRefillRate, tiny);
    Take("PlayerTotalExp", values.PlayerTotalExp, 1);
    Take("PlayerMaxLevel", values.PlayerMaxLevel, leastTopLevel);
    Take("PlayerExpPow", values.PlayerExpPow, tiny);
    return values;
}

} // namespace

void RemoteTuningVariables::OnStart() {
    Values() = defaults;
    // Bound before the fetch, so that an update raised by it finds its handler. The defaults are
    // already published by then for anyone who reads Values() in the meantime.
    TheServices().remote.eventUpdated.Bind(*this, &RemoteTuningVariables::HandleRemoteUpdate);
    TheServices().remote.Fetch();
}

void RemoteTuningVariables::HandleRemoteUpdate() {
    const TuningValues& values = Values() = WithRemoteValues(defaults);
    // The curves hold their own copies of these numbers, so a change to Values() alone does not
    // reach them.
    PerWorld<CardCurve>() = {.totalCardUseToUpgrade = values.TotalCardToMax,
                             .cardInc = values.CardUseInc,
                             .maxLevel = values.MaxCardLevel,
                             .requireGoldBase = values.CardUpgradeGoldBase,
                             .goldInc = values.CardUpgradeGoldInc};
    // A float holds every whole number up to 16,777,216 exactly, so the default total of
    // 10,000,000 is kept as it is, while a larger remote total may be rounded.
    PerWorld<ExpCurve>() = {.totalExp = static_cast<float>(values.PlayerTotalExp),
                            .expPow = values.PlayerExpPow,
                            .maxLevel = static_cast<float>(values.PlayerMaxLevel)};
    isGetFirstRemoteVale = true;
    LogInfo("Get Remote Variable ");
}

} // namespace scrimo
