/*
 * Runs the ad card's countdown in frames and holds results back until the next BeginFrame, so Show
 * and Dismiss never run the callback themselves.
 */
#include "services/stand_ins/house_ad.h"

#include "engine/scene/world.h"

namespace scrimo {

void HouseAd::Show(bool isRewarded, std::function<void(ShowResult)> done) {
    if (IsShowing() || !HasAds()) {
        outcomes_.emplace_back(std::move(done), ShowResult::Failed);
        return;
    }
    done_ = std::move(done);
    isRewarded_ = isRewarded;
    framesLeft_ = FramesIn(countdownSeconds);
}

float HouseAd::SecondsLeft() const { return static_cast<float>(framesLeft_) / framesPerSecond; }

void HouseAd::Dismiss() {
    if (IsShowing()) {
        outcomes_.emplace_back(std::exchange(done_, nullptr),
                               framesLeft_ > 0 ? ShowResult::Skipped : ShowResult::Finished);
    }
}

void HouseAd::BeginFrame() {
    framesLeft_ = std::max(0, framesLeft_ - 1);
    // Emptying the list first lets a callback call Show again: a failure added then waits for the
    // next frame.
    for (const auto& [done, result] : std::exchange(outcomes_, {})) {
        done(result);
    }
}

} // namespace scrimo
