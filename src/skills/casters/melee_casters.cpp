#include "skills/casters/melee_casters.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"

namespace scrimo {

void MeleeCaster::OverrideTakeDamage(Blow& blow) {
    blow.damage = skillDamage / rule_.blows;
    blow.guardBreakAttack |= rule_.breaksGuard;
}

Routine TrippleKickCaster::CastingSkill() {
    SceneObject& holder = *Object().Parent();
    effect_ = SpawnBattleObject(fxKick, holder.Position(), Object().Rotation(), &holder);
    return FollowUntil(kickState, 0.77f);
}

void TrippleKickCaster::OnSkillEnd() {
    // By now it may have gone back by itself, and been handed to another fighter.
    if (result == Result::Fail && effect_ && effect_->Parent() == Object().Parent()) {
        DespawnOrDeactivate(*effect_);
    }
}

void OskriSwordComboCaster::OnStart() { talvineRenderer->Object().SetActive(IsCasting()); }

Routine OskriSwordComboCaster::CastingSkill() {
    talvineRenderer->Object().SetActive(true);
    isStartAnimation_ = false;
    return Follow([this] {
        if (OwnsState(StateId())) {
            swordParticle->isEmitting = SpecialDoDamage() >= 1;
        }
        isStartAnimation_ |= StateId() == drawState;
        return isStartAnimation_ && StateId() == lungeState && NormalizedTime() >= 0.8f;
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
        if (isDiving && !std::exchange(hasDived, true)) {
            eventDiveDown.Raise();
        }
        return HasReached(flightState, 0.8f);
    });
}

Routine PyravixTalonCaster::CastingSkill() {
    fxClaw->Play();
    return FollowUntil(finalStateId, 0.8f);
}

bool PexilTeleportCaster::EnemyInRange(const PlayerControl& enemy) const {
    const Vec3 offset = Flat(enemy.Position() - Fighter().Position());
    return Sign(offset.x) == Sign(Fighter().FacingDirection().x) &&
           SquaredLength(offset) <= teleportRange * teleportRange;
}

Routine PexilTeleportCaster::CastingSkill() {
    LeaveAfterimage();
    Fighter().Object().SetPosition(Destination());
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
    for (const PlayerControl* enemy : ActiveEnemiesOf(Fighter())) {
        if (EnemyInRange(*enemy)) {
            const Vec3 lead = enemy->myRigidBody().Velocity() * Fighter().time().DeltaTime();
            return enemy->Position() + lead + facing * beyondTarget;
        }
    }
    return Fighter().Position() + facing * teleportRange;
}

Routine TrundaxLeapCaster::CastingSkill() {
    isFxActive_ = false;
    return Follow([this] {
        if (TakesCue(isFxActive_)) {
            SetShown(leapFx, true);
        }
        return HasReached(leapState, 0.8f);
    });
}

Routine TagloSlashCaster::CastingSkill() {
    isFxActive_ = isEnterState_ = false;
    return Follow([this] {
        if (TakesCue(isFxActive_)) {
            SetShown(uppercutFx, true);
        }
        if (isEnterState_ && StateId() != slashState) {
            result = Result::Fail;
            return true;
        }
        isEnterState_ = StateId() == slashState;
        return HasReached(slashState, 0.9f);
    });
}

} // namespace scrimo
