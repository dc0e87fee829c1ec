#pragma once

#include "engine/scene/event.h"

#include <map>
#include <string>
#include <variant>

namespace scrimo {

using AnalyticsValue = std::variant<bool, int, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

enum class StoreType { Soft, Premium };

/// Which of the two ad services showed an ad: `AdNetwork` or `RewardedVideos`.
enum class AdSource { Network, Videos };

/// The standard events of an analytics service. Where they go is up to whoever listens to `eventReported`.
class Analytics {
public:
    void AdStart(bool isRewarded, AdSource source, std::string placement) const;
    void LevelComplete(std::string name, int index, AnalyticsParameters more = {}) const;
    void LevelFail(std::string name, int index, AnalyticsParameters more = {}) const;
    void LevelUp(std::string name, int index) const;
    void StoreOpened(StoreType store) const;
    void StoreItemClick(StoreType store, std::string itemId) const;
    void TutorialStart(std::string name) const;
    void TutorialComplete(std::string name) const;
    void TutorialSkip() const;
    void Custom(std::string name, AnalyticsParameters parameters) const;

    Event<const AnalyticsEvent&> eventReported;
};

} // namespace scrimo
