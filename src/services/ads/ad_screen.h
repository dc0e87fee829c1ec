#pragma once

#include <functional>

namespace scrimo {

enum class ShowResult { Failed, Skipped, Finished };

/// Whatever puts an ad in front of the player. Both ad services show theirs through it, one at a time.
class AdScreen {
public:
    virtual ~AdScreen() = default;

    virtual bool HasAds() const = 0;
    virtual bool IsShowing() const = 0;

    /// `done` is called once, at the start of a later frame.
    virtual void Show(bool isRewarded, std::function<void(ShowResult)> done) = 0;
};

} // namespace scrimo
