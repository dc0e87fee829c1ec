/*
 * Runs close-range skills by following the animation to a set fraction of a state, with effects,
 * events or a teleport along the way. The shared base decides how strong a blow is by splitting
 * the skill's strength among the blows of its rule. What a cast must do only once is held back by
 * a flag that starts out false for that cast. Some casts also tidy up in `OnSkillEnd`, and the
 * slash reports failure itself when its state is left too early.
 */
#include "skills/casters/melee_casters.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"

namespace scrimo {
namespace {

/// As far toward the destination as the fighter gets without leaving the arena through a wall.
Vec3 ShortOfWalls(const PlayerControl& fighter, Vec3 destination) {
    const Vec3 way = Flat(destination - fighter.Position());
    const float radius = fighter.capsuleCollider->radius;
    const Ray ray{fighter.Center(), Normalized(way)};
    const auto wall = PerWorld<Physics>().Raycast(ray, Length(way) + radius, Layer::Default);
    // The ray is longer than the way by the fighter's radius, so that the body and not just its
    // centre stays clear. For a way of 4 and a radius of 0.5, a wall at 3 takes off 1.5; the
    // fighter goes 2.5 and stops one radius short.
    return wall ? destination - ray.direction * (Length(way) + radius - wall->distance) : destination;
}

} // namespace

void MeleeCaster::OverrideTakeDamage(Blow& blow) {
    // A strength of 30 over 3 blows gives 10 each, so the rule's count must not be zero. A blow
    // that already breaks guards keeps doing so whatever the rule says.
    blow.damage = skillDamage / rule.blows;
    blow.guardBreakAttack |= rule.breaksGuard;
}

Routine TrippleKickCaster::CastingSkill() {
    SceneObject& holder = *Object().Parent();
    effect = SpawnBattleObject(fxKick, holder.Position(), Object().Rotation(), &holder);
    return FollowUntil(kickState, 0.77f);
}

// Only a failed cast removes the effect; after a success it is left to play out. An unchanged
// parent shows that it is still this fighter's.
void TrippleKickCaster::OnSkillEnd() {
    // By now it may have gone back by itself, and been handed to another fighter.
    if (result == Result::Fail && effect && effect->Parent() == Object().Parent()) {
        DespawnOrDeactivate(*effect);
    }
}

void OskriSwordComboCaster::OnStart() { talvineRenderer->Object().SetActive(IsCasting()); }

Routine OskriSwordComboCaster::CastingSkill() {
    talvineRenderer->Object().SetActive(true);
    isStartAnimation = false;
    return Follow([this] {
        // In states that are not the skill's own, the curve is not read and the particles stay as
        // they were.
        if (OwnsState(StateId())) {
            swordParticle->isEmitting = SpecialDoDamage() >= 1;
        }
        // Latched once the draw has been seen, so a lunge state seen before it cannot end the
        // cast.
        isStartAnimation |= StateId() == drawState;
        return isStartAnimation && StateId() == lungeState && NormalizedTime() >= 0.8f;
    });
}

void OskriSwordComboCaster::OnSkillEnd() {
    talvineRenderer->Object().SetActive(false);
    swordParticle->isEmitting = false;
}

Routine QuillorFlyCaster::CastingSkill() {
    eventTakeoff.Raise();
    return Follow([this, hasDived = false]() mutable {
        const bool isDiving = StateId() == flightState && Fighter().animator->GetFloat(animCurves::attackDoDamage) >= 2;
        // The curve can stay at 2 or more for many frames; the exchange lets the event through on
        // the first of them. The flag lives in the lambda, so each cast starts with a fresh one.
        if (isDiving && !std::exchange(hasDived, true)) {
            eventDiveDown.Raise();
        }
        return HasPassed(flightState, 0.8f);
    });
}

Routine PyravixTalonCaster::CastingSkill() {
    fxClaw->Play();
    return FollowUntil(finalStateId, 0.8f);
}

bool PexilTeleportCaster::EnemyInRange(const PlayerControl& enemy) const {
    const Vec3 offset = Flat(enemy.Position() - Fighter().Position());
    // Only enemies on the side the fighter faces count. Squares are compared to spare a root: with
    // a range of 4, an offset of 3 passes as 9 against 16.
    return Sign(offset.x) == Sign(Fighter().FacingDirection().x) &&
           SquaredLength(offset) <= teleportRange * teleportRange;
}

Routine PexilTeleportCaster::CastingSkill() {
    // The order matters: the afterimage copies the place the fighter is about to leave, and the
    // destination needs the old facing. Turning last makes the fighter look back at the enemy it
    // has just passed.
    LeaveAfterimage();
    Fighter().Object().SetPosition(ShortOfWalls(Fighter(), Destination()));
    Fighter().DoSetFacingDirection(-Fighter().FacingDirection());
    return FollowUntil(kickState, 0.77f);
}

void PexilTeleportCaster::LeaveAfterimage() const {
    const SceneObject& body = Fighter().Object();
    if (SceneObject* image = SpawnBattleObject(fxTeleport, body.Position(), body.Rotation())) {
        image->SetLocalScale(body.LocalScale());
        image->Require<Animator>().SetTrigger("isStartFade");
    }
}

Vec3 PexilTeleportCaster::Destination() const {
    constexpr float beyondTarget = 1.2f;
    const Vec3 facing = Fighter().FacingDirection();
    // The first enemy in range is taken, not the nearest. One at x = 3 moving at 5, with a frame
    // of 0.02 and the fighter facing +x, gives 3 + 0.1 + 1.2 = 4.3. With nobody in range the
    // fighter goes the full `teleportRange`.
    for (const PlayerControl* enemy : ActiveEnemiesOf(Fighter())) {
        if (EnemyInRange(*enemy)) {
            const Vec3 lead = enemy->myRigidBody().Velocity() * Fighter().time().DeltaTime();
            return enemy->Position() + lead + facing * beyondTarget;
        }
    }
    return Fighter().Position() + facing * teleportRange;
}

Routine TrundaxLeapCaster::CastingSkill() {
    isFxActive = false;
    return Follow([this] {
        if (TakesCue(isFxActive)) {
            SetShown(leapFx, true);
        }
        return HasPassed(leapState, 0.8f);
    });
}

Routine TagloSlashCaster::CastingSkill() {
    isFxActive = isEnterState = false;
    return Follow([this] {
        if (TakesCue(isFxActive)) {
            SetShown(uppercutFx, true);
        }
        // `isEnterState` still holds the last frame's answer here, so it must be tested before it
        // is updated. Waiting for the slash to begin is therefore no failure, but leaving it
        // before nine tenths of the clip is.
        if (isEnterState && StateId() != slashState) {
            result = Result::Fail;
            return true;
        }
        isEnterState = StateId() == slashState;
        return HasPassed(slashState, 0.9f);
    });
}

} // namespace scrimo
