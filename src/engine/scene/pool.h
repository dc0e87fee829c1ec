#pragma once

#include "engine/scene/component.h"

#include <map>

namespace scrimo {

/// Hands out objects made from templates and takes them back for reuse. A returned object waits, inactive, in its
/// scene, and goes with that scene. Components hear of it through `OnSpawned` (after `OnEnable`, also the first time)
/// and `OnDespawned` (before `OnDisable`).
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// The placement is in the world; the local scale is the template's again.
    SceneObject& Spawn(const Template& source, Vec3 position = {}, Quat rotation = {}, SceneObject* parent = nullptr);

    /// Takes back an object that it has handed out, and ignores any other. The object's routines, delayed calls and
    /// tweens end, and pooled objects that were put under it go back to their own pools.
    void Despawn(SceneObject& object);

    /// Whether this pool made the object, be it handed out or waiting.
    bool Knows(const SceneObject& object) const;
    bool IsSpawned(const SceneObject& object) const;

private:
    SceneObject* TakeIdle(const Template& source);

    std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> idle_;
};

/// A world's pools by name.
class Pools {
public:
    /// Made on first use.
    Pool& Named(std::string_view name);

    Event<SceneObject&> eventDespawned;

private:
    std::map<std::string, Pool, std::less<>> pools_;
};

inline Pool& PoolNamed(std::string_view name) { return PerWorld<Pools>().Named(name); }

/// Returns the object to whichever pool made it. One that no pool made is deactivated.
void DespawnOrDeactivate(SceneObject& object);

} // namespace scrimo
