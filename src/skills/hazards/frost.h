#pragma once

#include "fighters/damage/hit_boxes.h"
#include "fighters/player_control.h"

namespace scrimo {

/// A cloud that shuts each enemy fighter who touches it into a cage, once. Its template ends it.
class FrostBreath final : public Component {
public:
    Handle<ColliderCheckHit> checkHit;
    Template frostCageTemplate; ///< A `FrostCage`.
    float damagePerSec = 1;

    void SetCaster(PlayerControl& casterVal, float duration);

    void OnSpawned() override { listFrostPlayer.clear(); }
    void OnFrame() override;

private:
    void Cage(PlayerControl& fighter);

    Handle<PlayerControl> caster;
    float frostDuration = 1;
    std::vector<Handle<PlayerControl>> listFrostPlayer;
};

/// Holds a fighter frozen and hurts it every frame. When its time is up it shatters with a last blow; a fighter who is
/// knocked out of the ice is spared that. Its template ends it.
class FrostCage final : public Component {
public:
    Handle<SceneObject> iceBlockPart;
    Handle<SceneObject> shatterPart;
    float damagePerSec = 1;

    /// The duration is in engine time.
    void SetFrostTarget(PlayerControl& casterVal, PlayerControl& targetVal, float duration);

    void OnSpawned() override { ShowIce(true); }
    void OnFrame() override;
    /// The cage rides on its fighter, so this is also how it learns that the fighter has left the stage.
    void OnDisable() override;

private:
    Routine UnFrost(float delay);
    void Shatter();
    void ShowIce(bool isWhole) const;
    bool IsWhole() const { return target && iceBlockPart->IsActiveSelf(); }
    void Hurt(Hit hit) const;

    Handle<SceneObject> caster;
    Handle<PlayerControl> target;
    RoutineHandle ctUnForst;
};

} // namespace scrimo
