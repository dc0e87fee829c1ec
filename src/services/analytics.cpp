/*
 * Shapes each kind of event into a name and a map of parameters, which Custom passes to the
 * listeners of eventReported. Nothing is stored here, so an event raised while nobody listens is
 * lost.
 */
#include "services/analytics.h"

namespace scrimo {
namespace {

AnalyticsParameters WithLevel(AnalyticsParameters parameters, std::string name, int index) {
    // Written after the caller's own parameters, so these two keys win: extra parameters with an
    // index of 9 and an argument of 3 report 3.
    parameters["name"] = std::move(name);
    parameters["index"] = index;
    return parameters;
}

// Any value other than Soft is named as premium.
std::string StoreName(StoreType store) { return store == StoreType::Soft ? "soft currency" : "premium currency"; }

} // namespace

void Analytics::AdStart(bool isRewarded, AdSource source, std::string placement) const {
    // The literals become the variant's std::string, since its converting constructor rules out
    // turning a pointer into a bool.
    Custom("AdStart", {{"rewarded", isRewarded},
                       {"network", source == AdSource::Network ? "network" : "videos"},
                       {"placement", std::move(placement)}});
}

void Analytics::LevelComplete(std::string name, int index, AnalyticsParameters more) const {
    Custom("LevelComplete", WithLevel(std::move(more), std::move(name), index));
}

void Analytics::LevelFail(std::string name, int index, AnalyticsParameters more) const {
    Custom("LevelFail", WithLevel(std::move(more), std::move(name), index));
}

void Analytics::LevelUp(std::string name, int index) const { Custom("LevelUp", WithLevel({}, std::move(name), index)); }

void Analytics::StoreOpened(StoreType store) const { Custom("StoreOpened", {{"store", StoreName(store)}}); }

void Analytics::StoreItemClick(StoreType store, std::string itemId) const {
    // The map sorts by key, so listeners that walk it meet "item" before "store".
    Custom("StoreItemClick", {{"store", StoreName(store)}, {"item", std::move(itemId)}});
}

void Analytics::TutorialStart(std::string name) const { Custom("TutorialStart", {{"name", std::move(name)}}); }

void Analytics::TutorialComplete(std::string name) const { Custom("TutorialComplete", {{"name", std::move(name)}}); }

void Analytics::TutorialSkip() const { Custom("TutorialSkip", {}); }

void Analytics::Custom(std::string name, AnalyticsParameters parameters) const {
    // The event is a temporary that lives until Raise returns, so a listener must copy what it
    // wants to keep.
    eventReported.Raise({std::move(name), std::move(parameters)});
}

} // namespace scrimo
