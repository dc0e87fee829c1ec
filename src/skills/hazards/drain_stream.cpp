/*
 * Keeps a particle stream stretched between a drained fighter and this object, refitting its
 * direction, radius and speed every frame while the fighter is active.
 */
#include "skills/hazards/drain_stream.h"

#include "engine/render/effects/particle_system.h"

namespace scrimo {

void locateAttacker::OnCreate() {
    SceneObject& master = *Object().Children().at(0)->Children().at(0);
    master.SetLocalRotation(Yaw(-90));
    ps = master.Require<ParticleSystem>();
}

void locateAttacker::OnFrame() {
    constexpr float overshoot = 0.05f;
    // A fighter that has left the stage is parked far away.
    ps->isEmitting = attacker && attacker->IsActive();
    if (!ps->isEmitting) {
        return;
    }
    Object().LookAt(attacker->Position());
    const float dist = Distance(attacker->Position(), ps->Position());
    ps->shapeRadius = dist;
    // Negative speed sends particles inward. At distance 10 and lifetime 2 it is -0.5 - 5 = -5.5,
    // so a particle covers 11 and ends slightly past the centre.
    ps->startSpeed = -dist * overshoot - dist / ps->StartLifetime();
}

void FxAbsorbSourceParticle::OnFrame() {
    if (locateAttacker->attacker) {
        Object().SetPosition(locateAttacker->attacker->Position());
    }
}

} // namespace scrimo
