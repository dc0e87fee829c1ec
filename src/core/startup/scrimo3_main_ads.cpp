/*
 * Connects the game to the ad network, with one rewarded video that is loaded again after use and
 * interstitials that are each a new object. InitAds must run first, since it stores the video that
 * the other methods use. Results arrive later through events, whose handlers add stamina, request
 * the next ad or set isInterstitialDone.
 */
#include "core/startup/scrimo3_main.h"
#include "services/services.h"

namespace scrimo {
namespace {

void UnbindAll(Ad& ad, const Entity& owner) {
    // The events carry different arguments, so they are gathered through their common base. An
    // event left out of this list would keep its handler after the ad is dropped.
    for (EventBase* event :
         std::initializer_list<EventBase*>{&ad.eventLoaded, &ad.eventFailedToLoad, &ad.eventOpening, &ad.eventStarted,
                                           &ad.eventRewarded, &ad.eventClosed, &ad.eventLeavingApplication}) {
        event->Unbind(owner);
    }
}

} // namespace

void Scrimo3Main::InitAds() {
    AdNetwork& network = TheServices().adNetwork;
    network.Initialize(TheServices().settings.ads.appId);

    Ad& video = network.RewardedVideo();
    // Shares ownership of the network's own video object, so one object serves every later load.
    staminaRewardVideo = video.shared_from_this();
    video.eventLoaded.Bind(*this, [] { LogInfo("HandleRewardBasedVideoLoaded event received"); });
    video.eventFailedToLoad.Bind(*this, [](const std::string& message) {
        LogInfo("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    });
    video.eventOpening.Bind(*this, [] { LogInfo("HandleRewardBasedVideoOpened event received"); });
    video.eventStarted.Bind(*this, [] { LogInfo("HandleRewardBasedVideoStarted event received"); });
    // Stamina is added on this event alone; closing the video merely asks for the next one.
    video.eventRewarded.Bind(*this, [this] {
        LogInfo("Get Stamina Reward video");
        userAccount->gameModel.AddStamina(staminaPerVideo);
    });
    video.eventClosed.Bind(*this, [this] {
        LogInfo("HandleRewardBasedVideoClosed event received");
        RequestRewardVideo();
    });
    video.eventLeavingApplication.Bind(*this, [this] {
        LogInfo("HandleRewardBasedVideoLeftApplication event received");
        UnbindAll(*staminaRewardVideo, *this);
    });
}

void Scrimo3Main::RequestRewardVideo() { staminaRewardVideo->Load(TheServices().settings.ads.rewardedUnitId); }

bool Scrimo3Main::IsStaminaVdoLoad() const { return staminaRewardVideo && staminaRewardVideo->IsLoaded(); }

void Scrimo3Main::ShowStaminaRefillRewardVideo() {
    // Without a loaded video nothing happens, and no start is reported to the analytics.
    if (IsStaminaVdoLoad()) {
        staminaRewardVideo->Show();
        TheServices().analytics.AdStart(true, AdSource::Network, "RefillStamina");
    }
}

void Scrimo3Main::RequestInterstitial() {
    interstitialAd = TheServices().adNetwork.MakeInterstitial();
    // The handlers are bound before the load begins, so that an early result is not missed.
    interstitialAd->eventLoaded.Bind(*this, &Scrimo3Main::HandleOnAdLoaded);
    interstitialAd->eventFailedToLoad.Bind(*this, &Scrimo3Main::HandleOnAdFailedToLoad);
    interstitialAd->eventClosed.Bind(*this, &Scrimo3Main::HandleOnAdClosed);
    interstitialAd->eventLeavingApplication.Bind(*this, &Scrimo3Main::HandleOnAdLeavingApplication);
    interstitialAd->Load(TheServices().settings.ads.interstitialUnitId);
}

void Scrimo3Main::ShowIntersitial() {
    // True at once when there is nothing to show, so that whoever waits for the end does not wait
    // in vain. It is set before Show, so an event raised during that call can still turn it to
    // true.
    isInterstitialDone = !interstitialAd || !interstitialAd->IsLoaded();
    if (!isInterstitialDone) {
        interstitialAd->Show();
        TheServices().analytics.AdStart(false, AdSource::Network, "Interstitial");
    }
}

void Scrimo3Main::DropInterstitial() {
    isInterstitialDone = true;
    // Comes before the reset, because it needs the ad. The callers are handlers of that ad, so
    // there is one.
    UnbindAll(*interstitialAd, *this);
    interstitialAd.reset();
}

void Scrimo3Main::HandleOnAdLoaded() { LogInfo("HandleAdLoaded event received"); }

void Scrimo3Main::HandleOnAdFailedToLoad(const std::string& message) {
    isInterstitialDone = true;
    LogInfo("HandleFailedToReceiveAd event received with message: {}", message);
}

void Scrimo3Main::HandleOnAdClosed() {
    LogInfo("HandleAdClosed event received");
    // The shown ad is let go first, since RequestInterstitial puts a new object in the same field.
    DropInterstitial();
    RequestInterstitial();
}

void Scrimo3Main::HandleOnAdLeavingApplication() {
    LogInfo("HandleAdLeavingApplication event received");
    DropInterstitial();
}

} // namespace scrimo
