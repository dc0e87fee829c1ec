/*
 * Answers loads a frame later and shows ads through the ad screen. Load only queues a weak
 * reference, and BeginFrame lets each queued ad that is still alive succeed or fail. Show uses up
 * the loaded state, so each showing needs its own load.
 */
#include "services/ads/ad_network.h"

#include <utility>

namespace scrimo {

void Ad::Load(std::string unitId) {
    unitId_ = std::move(unitId);
    network_.loading_.push_back(weak_from_this());
}

void Ad::FinishLoading() {
    if (network_.appId_.empty() || unitId_.empty()) {
        eventFailedToLoad.Raise("The ad identifiers are not set");
    } else if (!network_.screen_.HasAds()) {
        eventFailedToLoad.Raise("No ad is available");
    } else {
        isLoaded_ = true;
        eventLoaded.Raise();
    }
}

void Ad::Show() {
    if (!std::exchange(isLoaded_, false)) {
        return;
    }
    // The weak reference lets an ad be dropped while it is showing; its closing events are then
    // skipped.
    network_.screen_.Show(isRewarded_, [weak = weak_from_this()](ShowResult result) {
        if (const auto ad = weak.lock()) {
            ad->FinishShowing(result);
        }
    });
    // A listener to the first event may let go of the last reference, and the second event still
    // needs the object.
    const auto keptAlive = shared_from_this();
    eventOpening.Raise();
    eventStarted.Raise();
}

void Ad::FinishShowing(ShowResult result) {
    if (isRewarded_ && result == ShowResult::Finished) {
        eventRewarded.Raise();
    }
    eventClosed.Raise();
}

void AdNetwork::BeginFrame() {
    // The queue is emptied first, so a Load from within a listener waits for the next frame and
    // does not disturb this loop.
    for (const std::weak_ptr<Ad>& weak : std::exchange(loading_, {})) {
        if (const auto ad = weak.lock()) {
            ad->FinishLoading();
        }
    }
}

} // namespace scrimo
