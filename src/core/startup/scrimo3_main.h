#pragma once

#include "core/profile/user_account_model.h"
#include "core/util/singletons.h"
#include "engine/render/sprite.h"

namespace scrimo {

class Ad;

/// The main singleton: it holds the player's account and the ads, and prepares the game at its start.
class Scrimo3Main final : public SceneSingleton<Scrimo3Main> {
public:
    static constexpr int staminaPerVideo = 3;

    Handle<UserAccountModel> userAccount;
    bool isFromInitScene = false;
    std::shared_ptr<Ad> interstitialAd;
    std::shared_ptr<Ad> staminaRewardVideo;
    bool isInterstitialDone = false; ///< The last request to show one has ended, in whatever way.

    /// Replaces the profile by that of a new player.
    void InitStarterUserData();
    static std::string MakeUpPlayerName();

    // For any card id: a hero, a skill, gold or gems.
    static Sprite GetCardGo(std::string_view cardId);
    static std::string GetCardName(std::string_view cardId);

    void ShowIntersitial();
    bool IsStaminaVdoLoad() const;
    void ShowStaminaRefillRewardVideo();

    void OnStart() override;

private:
    void InitAds();
    void RequestInterstitial();
    void RequestRewardVideo();
    void DropInterstitial();

    static void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
};

} // namespace scrimo
