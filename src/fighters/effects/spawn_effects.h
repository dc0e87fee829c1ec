#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class ParticleSystem;

/// Takes something from a pool and puts it where this object is, whenever it is told to.
class SpawnFromPool final : public Component {
public:
    std::string templateName; ///< Of a template that the world knows by name. It goes before `spawnTemplate`.
    Template spawnTemplate;
    std::string poolName;
    bool isChild = false;

    void Spawn() const;
    void Spawn(const Template& fxTemplate) const;
};

/// An effect and where it goes. It is made ready out of sight, and shown a frame later.
struct SpecialFx {
    Handle<SceneObject> spawnTarget; ///< Without one, the effect stays where it was made.
    Template fxObject;
    Vec3 localOffset;
    bool isLocal = false; ///< It follows the target, and the offset is in the target's space.
    bool isCache = false; ///< It comes from the pool of effects.

    Handle<SceneObject> instance; ///< Of the last play.
    std::vector<Handle<ParticleSystem>> list_newEmitter;

    /// The effect with its emitters switched off, or null.
    SceneObject* CreateFx();
    /// To be started by the component that owns this record.
    Routine Spawn();
};

class SpecialFxSpawner final : public Component {
public:
    SpecialFx specialFx;

    void Spawn() { Start(specialFx.Spawn()); }
};

} // namespace scrimo
