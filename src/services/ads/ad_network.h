#pragma once

#include "engine/scene/event.h"
#include "services/ads/ad_screen.h"

#include <memory>
#include <string>

namespace scrimo {

class AdNetwork;

/// An interstitial or the rewarded video: loaded, shown once, and then to be loaded again. Its events come at the start
/// of a frame, except those of the opening. Letting go of it destroys it, also from one of its own events.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(AdNetwork& network, bool isRewarded) : network_(network), isRewarded_(isRewarded) {}

    void Load(std::string unitId);
    bool IsLoaded() const { return isLoaded_; }
    /// Does nothing unless it is loaded.
    void Show();

    Event<> eventLoaded;
    Event<const std::string&> eventFailedToLoad;
    Event<> eventOpening;
    Event<> eventStarted;
    Event<> eventRewarded; ///< Before `eventClosed`, when a rewarded video was watched to its end.
    Event<> eventClosed;
    Event<> eventLeavingApplication; ///< The player has followed the ad. A house ad leads nowhere.

private:
    friend class AdNetwork;

    void FinishLoading();
    void FinishShowing(ShowResult result);

    AdNetwork& network_;
    bool isRewarded_;
    bool isLoaded_ = false;
    std::string unitId_;
};

/// The ad service whose ads are loaded ahead, by unit identifier.
class AdNetwork {
public:
    explicit AdNetwork(AdScreen& screen) : screen_(screen) {}

    void Initialize(std::string appId) { appId_ = std::move(appId); }
    std::shared_ptr<Ad> MakeInterstitial() { return std::make_shared<Ad>(*this, false); }
    Ad& RewardedVideo() { return *rewardedVideo_; }

    /// Answers the loads that were asked for.
    void BeginFrame();

private:
    friend class Ad;

    AdScreen& screen_;
    std::string appId_;
    std::shared_ptr<Ad> rewardedVideo_ = std::make_shared<Ad>(*this, true);
    std::vector<std::weak_ptr<Ad>> loading_;
};

} // namespace scrimo
