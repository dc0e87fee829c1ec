#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class HitAbleObject;
class PlayerControl;

/// The part of the body that strikes in an attack state.
struct PairIndexToBone {
    int stateId = 0;
    Handle<SceneObject> bone;
};

/// Puts a spark on the part of a fighter's body that has just struck.
class AttackFxController final : public Component {
public:
    std::vector<PairIndexToBone> listIndexToBone; ///< The common attacks are added at the start.
    Handle<PlayerControl> playerControl;
    Template fxAttackTemplate;

    /// For the fighter's `eventAttackSuccess`. It shows the battle's latest hit, if that was a blow.
    void EnableObjectFx();

    void OnStart() override;

private:
    SceneObject* StrikingPart(const HitAbleObject& victim) const;
    static Routine LookAtNextFrameDelta(Handle<SceneObject> fx, Handle<SceneObject> spawnPos);
};

} // namespace scrimo
