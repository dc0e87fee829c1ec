/*
 * Links models to the components that draw them: subscribing adds an observer and draws it at
 * once, and `Publish` redraws those still subscribed.
 */
#include "core/profile/model_observer.h"

namespace scrimo {

void ModelObservable::AddObserver(ModelObserver& observer) {
    listObserver.emplace_back(observer);
    ReObserve(observer);
}

void ModelObservable::RemoveObserver(const ModelObserver& observer) { std::erase(listObserver, &observer); }

void ModelObservable::ReObserve(ModelObserver& observer) { observer.OnModelChange(*this); }

void ModelObservable::Publish() {
    // Goes through a copy, because a redraw may add or remove observers and so invalidate
    // iterators into the live list.
    for (const Handle<ModelObserver>& observer : std::vector(listObserver)) {
        if (observer && observer->IsSubscribe(this)) {
            ReObserve(*observer);
        }
    }
}

void ModelObserver::Subscribe(ModelObservable* target) {
    if (target == nullptr) {
        return;
    }
    // Set before `AddObserver`, which calls `OnModelChange` straight away.
    observeTarget = target;
    if (!IsSubscribe(target)) {
        target->AddObserver(*this);
    }
}

bool ModelObserver::IsSubscribe(const ModelObservable* target) const {
    return target != nullptr &&
           std::ranges::any_of(target->listObserver, [this](const auto& observer) { return observer == this; });
}

void ModelObserver::ReObserve() {
    if (observeTarget) {
        OnModelChange(*observeTarget);
    }
}

void ModelObserver::OnDestroy() {
    if (observeTarget) {
        observeTarget->RemoveObserver(*this);
    }
}

} // namespace scrimo
