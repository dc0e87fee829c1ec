/*
 * Recycles scene objects: spawning reuses an idle object listed under the template's name or
 * instantiates a new one, and despawning puts it back on that list. A record component ties each
 * object to its pool and holds the flag that decides whether a despawn does anything. An object is
 * placed and switched on before its components hear of the spawn, and hears of the despawn before
 * it is switched off.
 */
#include "engine/scene/pool.h"

namespace scrimo {
namespace {

/// What a pool remembers about one of its objects.
struct Pooled final : Component {
    Pool* pool = nullptr;
    Template source;
    Vec3 scale;
    bool isSpawned = false;
};

void NotifyCreated(SceneObject& root, void (Component::*notice)()) {
    for (Component* component : root.GetAllInChildren<Component>(true)) {
        if (component->IsCreated()) {
            (component->*notice)();
        }
    }
}

} // namespace

SceneObject& Pool::Spawn(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* object = TakeIdle(source);
    if (object != nullptr) {
        auto& record = object->Require<Pooled>();
        record.isSpawned = true;
        // The parent comes first, because the position and rotation set below are in the world and
        // are converted through it.
        object->SetParent(parent, SceneObject::Keep::LocalPlacement);
        object->SetLocalScale(record.scale);
        object->SetPosition(position);
        object->SetRotation(rotation);
        object->SetActive(true);
    } else {
        // Creation callbacks wait until this block ends, so they already find a complete record
        // and may even despawn the object.
        TheWorld().Build([&] {
            object = &Instantiate(source, position, rotation, parent);
            auto& record = object->Add<Pooled>();
            record.pool = this;
            record.source = source;
            record.scale = object->LocalScale();
            record.isSpawned = true;
        });
    }
    // A callback during creation or activation may have despawned the object again, and then there
    // is no spawn to announce.
    if (IsSpawned(*object)) {
        NotifyCreated(*object, &Component::OnSpawned);
    }
    return *object;
}

void Pool::Despawn(SceneObject& object) {
    if (!IsSpawned(object) || object.IsDestroyed()) {
        return;
    }
    auto& record = object.Require<Pooled>();
    // Cleared before any callback runs, so a nested Despawn of the same object returns at the
    // check above.
    record.isSpawned = false;
    for (Pooled* passenger : object.GetAllInChildren<Pooled>(true)) {
        passenger->pool->Despawn(passenger->Object());
    }
    NotifyCreated(object, &Component::OnDespawned);
    object.SetActive(false);
    std::ranges::for_each(object.GetAllInChildren<Component>(true), &Component::CancelCalls);
    PerWorld<Pools>().eventDespawned.Raise(object);
    object.SetParent(nullptr, SceneObject::Keep::LocalPlacement);
    // Listed last, so a Spawn from one of the callbacks above cannot hand out an object that is
    // only half returned.
    idle_[record.source.Name()].emplace_back(object);
}

bool Pool::Knows(const SceneObject& object) const {
    const auto* record = object.Get<Pooled>();
    return record != nullptr && record->pool == this;
}

bool Pool::IsSpawned(const SceneObject& object) const { return Knows(object) && object.Require<Pooled>().isSpawned; }

SceneObject* Pool::TakeIdle(const Template& source) {
    // The one that has waited longest goes first, so that whoever just let go of an object does not meet it again.
    auto& idle = idle_[source.Name()];
    while (!idle.empty()) {
        SceneObject* object = idle.front();
        idle.erase(idle.begin());
        if (object != nullptr && !object->IsDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

Pool& Pools::Named(std::string_view name) {
    const auto found = pools_.find(name);
    return found != pools_.end() ? found->second : pools_[std::string(name)];
}

void DespawnOrDeactivate(SceneObject& object) {
    if (const auto* record = object.Get<Pooled>()) {
        record->pool->Despawn(object);
    } else {
        object.SetActive(false);
    }
}

} // namespace scrimo
