#pragma once

#include "services/ads/ad_screen.h"
#include "services/settings.h"

#include <utility>
#include <vector>

namespace scrimo {

/// Stands in for real ads: a card of the game's own with a short countdown. This is its state; content draws it.
class HouseAd final : public AdScreen {
public:
    static constexpr float countdownSeconds = 3;

    explicit HouseAd(const Settings::Ads& settings) : settings_(settings) {}

    bool HasAds() const override { return settings_.enabled; }
    bool IsShowing() const override { return done_ != nullptr; }
    /// An ad that is asked for while another shows fails.
    void Show(bool isRewarded, std::function<void(ShowResult)> done) override;

    bool IsRewarded() const { return isRewarded_; }
    float SecondsLeft() const;

    /// Takes the card away: the ad is skipped while the countdown runs, and finished after it.
    void Dismiss();

    void BeginFrame();

private:
    using Done = std::function<void(ShowResult)>;

    const Settings::Ads& settings_;
    Done done_;
    bool isRewarded_ = false;
    int framesLeft_ = 0;
    std::vector<std::pair<Done, ShowResult>> outcomes_;
};

} // namespace scrimo
