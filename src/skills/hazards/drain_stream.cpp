#include "skills/hazards/drain_stream.h"

#include "engine/render/effects/particle_system.h"

namespace scrimo {

void locateAttacker::OnCreate() {
    SceneObject& master = *Object().Children().at(0)->Children().at(0);
    master.SetLocalRotation(Yaw(-90));
    ps_ = master.Require<ParticleSystem>();
}

void locateAttacker::OnFrame() {
    constexpr float overshoot = 0.05f;
    // A fighter that has left the stage is parked far away.
    ps_->isEmitting = attacker && attacker->IsActive();
    if (!ps_->isEmitting) {
        return;
    }
    Object().LookAt(attacker->Position());
    const float dist = Distance(attacker->Position(), ps_->Position());
    ps_->shapeRadius = dist;
    ps_->startSpeed = -dist * overshoot - dist / ps_->StartLifetime();
}

void FxAbsorbSourceParticle::OnFrame() {
    if (locateAttacker->attacker) {
        Object().SetPosition(locateAttacker->attacker->Position());
    }
}

} // namespace scrimo
