#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ModelObserver;

/// A component whose observers are told when it has changed.
class ModelObservable : public Component {
public:
    std::vector<Handle<ModelObserver>> listObserver;

    /// The observer is notified at once.
    void AddObserver(ModelObserver& observer);
    void RemoveObserver(const ModelObserver& observer);
    void ReObserve(ModelObserver& observer);
    /// Observers may come and go meanwhile; those that have gone are not told.
    void Publish();

    virtual bool CheckValueChange() = 0;
};

/// Redraws when what it observes has changed, whether or not its object is active.
class ModelObserver : public Component {
public:
    Handle<ModelObservable> observeTarget;

    void Subscribe(ModelObservable* target);
    bool IsSubscribe(const ModelObservable* target) const;
    void ReObserve();

    virtual void OnModelChange(ModelObservable& model) = 0;

    void OnDestroy() override;
};

} // namespace scrimo
