/*
 * Flight, ageing and contact handling that pooled projectiles share. The launch message sets the
 * caster and the team, then hands over to the kind's own OnLaunch; after that the kind's frame and
 * trigger hooks call the helpers here. Damage runs both ways through hit objects: a victim takes
 * `damage`, while the projectile pays for contacts with its own health. The helpers for a pending
 * hit change that price by rewriting m_lastDamage.
 */
#include "skills/projectiles/projectile.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "skills/skill.h"

namespace scrimo {

void Projectile::OnCreate() {
    hitObject = Require<HitAbleObject>();
    const auto emitters = Object().GetAllInChildren<ParticleSystem>();
    listPs.assign(emitters.begin(), emitters.end());
}

// The pool hands out used objects, so whatever an earlier flight left behind has to be undone
// here, such as emitters that Age switched off.
void Projectile::OnSpawned() {
    stayTime = 0;
    isActive = false;
    hitObject->time().localTimeScale = 1;
    SetEmitting(true);
}

void Projectile::OnMessage(const Message& message) { message.Route(launchMessage, *this, &Projectile::Launch); }

void Projectile::Launch(PlayerControl& casterVal) {
    isActive = true;
    // Both steps come before OnLaunch because kinds rely on them there: the Glaivor, for one,
    // looks up its caster's enemies.
    SetCaster(casterVal);
    OnLaunch();
}

void Projectile::SetCaster(PlayerControl& casterVal) {
    caster = casterVal;
    hitObject->m_team = casterVal.hitObject->m_team;
}

void Projectile::Despawn() const { DespawnOrDeactivate(Object()); }

// The age counts from the spawn, so time spent waiting for the launch is part of it. With life 5
// and fading 0.5 it goes harmless at 5 and despawns at 5.5; with fading 0 both happen in the same
// call.
void Projectile::Age(float fading) {
    stayTime += hitObject->time().DeltaTime();
    if (isActive && stayTime >= life) {
        isActive = false;
        SetEmitting(false);
    }
    if (stayTime - life >= fading) {
        Despawn();
    }
}

void Projectile::SetEmitting(bool isEmitting) const {
    for (const auto& emitter : listPs) {
        emitter->isEmitting = isEmitting;
    }
}

void Projectile::FlyAlong(Vec3 direction, float speed) const {
    // Age may have despawned the object earlier in the same frame, as in the Glaivor's OnFrame, so
    // one that no longer runs is left alone. The direction is not normalized: at half length it
    // halves the speed.
    if (IsRunning()) {
        Object().SetForward(direction);
        Body().SetVelocity(direction * speed);
    }
}

bool Projectile::IsCasters(const Collider& other) const { return caster && &other.Object() == &caster->Object(); }

bool Projectile::IsCarriedByCaster(const Collider& other) const {
    return caster && caster->pickupController->Carries(other.Object());
}

bool Projectile::IsSensor(const Collider& other) { return other.Object().tag == tags::checkHit; }

HitAbleObject* Projectile::EnemyOn(const Collider& other) const {
    auto* its = other.Get<HitAbleObject>();
    return its != nullptr && !hitObject->IsSameTeam(*its) ? its : nullptr;
}

Vec3 Projectile::FlatPush(const Collider& other) const {
    return Normalized(Flat(other.Position() - Position())) * damageForceMag;
}

// These four fields are overwritten whatever the caller put in them; the rest of the hit is kept.
// Without a caster the projectile answers for the hit itself.
void Projectile::Strike(HitAbleObject& victim, Hit hit) const {
    hit.damage = damage;
    hit.attacker = Object();
    hit.attackerInCharge = caster ? caster->Object() : Object();
    hit.damageFrom = DamageFrom::PROJECTILE;
    victim.TakeDamage(hit);
}

void Projectile::Wear(float cost, Vec3 push) const {
    // Naming itself as the attacker is what lets ApplyClashRule leave this cost alone.
    hitObject->TakeDamage({.damage = cost, .attacker = Object(), .attackerInCharge = Object(), .damageForce = -push});
}

void Projectile::Graze(const Collider& other) const {
    const Vec3 push = FlatPush(other);
    if (HitAbleObject* enemy = EnemyOn(other)) {
        Strike(*enemy, {.damageForce = push});
    }
    Wear(1, push);
    ShowEffect(hitFx);
}

void Projectile::ShowEffect(const Template& effect) const {
    SpawnBattleObject(effect, Position(), LookRotation(-Forward()));
}

bool Projectile::IsBreakingHit(const HitAbleObject& own) {
    return own.m_guardBreakAttack && own.m_lastDamageFrom != DamageFrom::SELF;
}

void Projectile::ApplyClashRule(HitAbleObject& own) const {
    const SceneObject* attacker = own.m_lastAttacker;
    if (attacker == nullptr || attacker == &Object() || attacker->tag != tags::projectile) {
        return;
    }
    if (const auto* rival = attacker->Get<HitAbleObject>()) {
        // A rival with 3 health left costs this one 3, whatever damage the rival's hit carried.
        own.m_lastDamage = rival->m_CurrentHealth;
    }
}

} // namespace scrimo
