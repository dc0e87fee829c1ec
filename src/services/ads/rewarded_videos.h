#pragma once

#include "services/ads/ad_screen.h"
#include "services/analytics.h"

namespace scrimo {

/// The ad service of the menus' bonuses. It has the one placement "rewardedVideo", whose video is ready or not.
class RewardedVideos {
public:
    RewardedVideos(AdScreen& screen, const Analytics& analytics) : screen_(screen), analytics_(analytics) {}

    bool IsReady() const { return screen_.HasAds() && !screen_.IsShowing(); }

    /// When a video is ready, shows it, reports the ad-start event with `occasion` as its placement, and returns true.
    /// `done` hears the result in a later frame, unless `owner` has gone by then.
    bool Show(const Entity& owner, std::string occasion, std::function<void(ShowResult)> done);

private:
    AdScreen& screen_;
    const Analytics& analytics_;
};

/// Logs how a video ended, and tells whether it has earned its reward.
bool LogShowResult(ShowResult result);

} // namespace scrimo
