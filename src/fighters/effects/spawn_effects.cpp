/*
 * Places effects either directly from a named pool, or in two stages that hide the preparation. In
 * the second way the effect is created with its emitters off, deactivated for a frame, then
 * placed, activated and played.
 */
#include "fighters/effects/spawn_effects.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "fighters/names.h"

namespace scrimo {

void SpawnFromPool::Spawn() const {
    Spawn(templateName.empty() ? spawnTemplate : TheWorld().scenes.FindTemplate(templateName));
}

void SpawnFromPool::Spawn(const Template& fxTemplate) const {
    if (!fxTemplate) {
        LogError("{} has no template to spawn", Object().Path());
        return;
    }
    PoolNamed(poolName).Spawn(fxTemplate, Position(), Object().Rotation(), isChild ? &Object() : nullptr);
}

SceneObject* SpecialFx::CreateFx() {
    if (!fxObject) {
        LogWarning("fxObject is null");
        return nullptr;
    }
    SceneObject& effect = isCache ? PoolNamed(pools::fx).Spawn(fxObject) : Instantiate(fxObject);
    // The list describes the latest effect only, which is why a running play works on its own
    // copy.
    list_newEmitter.clear();
    for (ParticleSystem* emitter : effect.GetAllInChildren<ParticleSystem>()) {
        emitter->isEmitting = false;
        list_newEmitter.emplace_back(emitter);
    }
    return &effect;
}

Routine SpecialFx::Spawn() {
    instance = CreateFx();
    if (!instance) {
        LogWarning("Can't create FX");
        co_return;
    }
    // Its own copies, since another play may begin before this one has been shown.
    const Handle<SceneObject> effect = instance;
    const std::vector<Handle<ParticleSystem>> emitters = list_newEmitter;
    effect->SetActive(false);
    co_await NextFrame();
    // The effect may have been destroyed during the wait.
    if (!effect) {
        co_return;
    }

    if (spawnTarget && isLocal) {
        effect->SetParent(spawnTarget);
        effect->SetLocalPlacement(localOffset, {});
    } else if (spawnTarget) {
        // The offset is added along world axes and the target is not followed: a target at (2, 0,
        // 0) with offset (0, 1, 0) gives (2, 1, 0), however it is turned.
        effect->SetPosition(spawnTarget->Position() + localOffset);
        effect->SetRotation(spawnTarget->Rotation());
    }
    effect->SetActive(true);
    for (ParticleSystem* emitter : emitters) {
        emitter->isEmitting = true;
        emitter->Play();
    }
}

} // namespace scrimo
