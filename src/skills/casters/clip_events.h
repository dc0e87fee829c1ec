#pragma once

#include "skills/casters/area_casters.h"
#include "skills/casters/projectile_casters.h"

namespace scrimo {

// Clips send their events to the fighter's model. These sit there and pass them on to a caster.

class MeskoExplodeEvent final : public Component {
public:
    Handle<MeskoExplodeCaster> explodeCaster;

    void ActivateEffect() { explodeCaster->ActivateEffect(); }
    void ActivateAdditionalEffect() { explodeCaster->ActivateAdditionalEffect(); }
    void OnMessage(const Message& message) override {
        message.Route("ActivateEffect", *this, &MeskoExplodeEvent::ActivateEffect);
        message.Route("ActivateAdditionalEffect", *this, &MeskoExplodeEvent::ActivateAdditionalEffect);
    }
};

class OskriOrbixEvent final : public Component {
public:
    Handle<OrbixCaster> orbixCaster;

    void ActivateEffect() { orbixCaster->ActivateEffect(); }
    void OnMessage(const Message& message) override {
        message.Route("ActivateEffect", *this, &OskriOrbixEvent::ActivateEffect);
    }
};

} // namespace scrimo
