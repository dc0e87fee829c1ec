/*
 * Shows a rewarded video on behalf of an owner, reports its start, and turns a result into the yes
 * or no of a reward.
 */
#include "services/ads/rewarded_videos.h"

#include "engine/log/log.h"

namespace scrimo {

bool RewardedVideos::Show(const Entity& owner, std::string occasion, std::function<void(ShowResult)> done) {
    if (!IsReady()) {
        return false;
    }
    // The owner's life is captured, not the owner, so that a late result can be dropped once the
    // owner has gone.
    screen_.Show(true, [life = owner.Life(), done = std::move(done)](ShowResult result) {
        if (life.IsAlive()) {
            done(result);
        }
    });
    // Reported once the screen has been asked to show, so videos that are later skipped or fail
    // count too.
    analytics_.AdStart(true, AdSource::Videos, std::move(occasion));
    return true;
}

bool LogShowResult(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
        LogError("The ad failed to be shown.");
        break;
    case ShowResult::Skipped:
        LogInfo("The ad was skipped before reaching the end.");
        break;
    case ShowResult::Finished:
        LogInfo("The ad was successfully shown.");
        break;
    }
    return result == ShowResult::Finished;
}

} // namespace scrimo
