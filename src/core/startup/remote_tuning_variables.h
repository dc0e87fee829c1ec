#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// The economy's numbers that can be changed without a new build. Each field is named as its remote key.
struct TuningValues {
    int RareChestPrice = 100;
    int EpicChestPrice = 300;
    int LegendaryChestPrice = 500;
    int StaminaMax = 5;
    int ArcadeEasyRewardExp = 10;
    int ArcadeNormalRewardDiamond = 20;
    int ArcadeEasyRewardDiamond = 10;
    int ArcadeNormalRewardExp = 20;
    int ArcadeHardRewardDiamond = 30;
    int ArcadeHardRewardExp = 30;
    int PvpStandardEasyRewardGold = 100;
    int PvpStandardNormalRewardGold = 600;
    int PvpStandardHardRewardGold = 2000;
    int PvpBrawlEasyRewardGold = 100;
    int PvpBrawlNormalRewardGold = 600;
    int PvpBrawlHardRewardGold = 2000;
    int MaxCardLevel = 30;
    int TotalCardToMax = 500;
    float CardUseInc = 1.5f;
    int CardUpgradeGoldBase = 100;
    float CardUpgradeGoldInc = 1.3f;
    float StaminaRefillRate = 600; ///< Seconds.
    int PlayerTotalExp = 10'000'000;
    int PlayerMaxLevel = 999;
    float PlayerExpPow = 2;
};

/// Publishes its defaults at the start, and the remote values at each update. A key that an update lacks returns to
/// its default, and so does one whose value would make a price negative or divide by zero.
class RemoteTuningVariables final : public Component {
public:
    TuningValues defaults;
    bool isGetFirstRemoteVale = false;

    static TuningValues& Values() { return PerWorld<TuningValues>(); }

    void OnStart() override;

private:
    void HandleRemoteUpdate();
};

} // namespace scrimo
