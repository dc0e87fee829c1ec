/*
 * Takes a hit through two stages. `TakeDamage` records it, lets listeners rewrite it and lowers
 * health at once; `OnFrame` later notices the changed health, refreshes the display and reports a
 * death. The registry and the latest hit are shared between objects, and the latter belongs to the
 * world.
 */
#include "fighters/damage/hit_able_object.h"

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "fighters/registry.h"

namespace scrimo {
namespace {

struct LatestHit {
    Handle<HitAbleObject> victim;
    float timeStamp = 0;
};

} // namespace

const std::vector<Handle<HitAbleObject>>& HitAbleObject::listAllHitAbleObject() {
    return Registry<HitAbleObject>::All();
}

HitAbleObject* HitAbleObject::lastestHitAbleObject() { return PerWorld<LatestHit>().victim; }

float HitAbleObject::lastHitTimeStamp() { return PerWorld<LatestHit>().timeStamp; }

std::vector<HitAbleObject*> HitAbleObject::GetOtherTeamHitAbleObject(const HitAbleObject& self, bool isIncludeDie) {
    return Registry<HitAbleObject>::Where([&](const HitAbleObject& other) {
        // `self` drops out here as well, since `IsSameTeam` holds for an object and itself.
        if (!other.IsRunning() || (other.isDie() && !isIncludeDie) || self.IsSameTeam(other)) {
            return false;
        }
        // The flag is set in `OnStart`, so a filter added after that is not consulted.
        const TargetFilter* filter = other.hasTargetFilter ? other.Get<TargetFilter>() : nullptr;
        return filter == nullptr || filter->MayBeTargetedBy(self.Object());
    });
}

void HitAbleObject::TakeDamage(const Hit& hit) {
    if (!IsEnabled() || isInvaluable) {
        LogInfo("hit object disable return no do take damage on {}", Name());
        return;
    }
    // What a projectile or a thrown thing pays for a hit must not hide that hit from those who poll.
    const bool isWear = (hit.damageFrom == DamageFrom::SELF && hit.attackerInCharge == &Object()) ||
                        (hit.damageFrom == DamageFrom::THROW && hit.attacker == &Object());
    // Wear gives way only to a hit at the same engine time. If a projectile hits a fighter at 12.5
    // and pays for it at 12.5, the fighter stays the latest victim.
    if (auto& latest = PerWorld<LatestHit>(); !isWear || !latest.victim || latest.timeStamp != EngineTime()) {
        latest = {.victim = this, .timeStamp = EngineTime()};
    }
    Record(hit);

    eventBeforeTakeDamage.Raise(*this);
    // Subtracts the recorded damage and not `hit.damage`, so that what listeners rewrote counts.
    m_CurrentHealth -= m_lastDamage;
    if (m_lastDamage > 0) {
        eventTakeDamage.Raise(*this);
    }
    // Clamped only after the event, so listeners can see the excess: 10 health less 25 damage
    // reads -15 there, then 0.
    m_CurrentHealth = std::max(0.0f, m_CurrentHealth);

    if (RigidBody* body = myRigidBody(); isAutoAddDamageForce && body != nullptr) {
        body->AddForce(m_lastDamageForce, ForceMode::VelocityChange);
    }
}

void HitAbleObject::Record(const Hit& hit) {
    m_lastAttacker = hit.attacker;
    m_lastAttackerInCharge = hit.attackerInCharge;
    m_guardBreakAttack = hit.guardBreakAttack;
    m_lastDamage = hit.damage;
    m_lastDamageForce = hit.damageForce;
    // A hit without force still gets a direction, from the credited attacker towards this object.
    m_lastDirFromAttacker = IsZero(hit.damageForce) && hit.attackerInCharge
                                ? Direction(hit.attackerInCharge->Position(), Position())
                                : Normalized(hit.damageForce);
    m_lastAttackStateId = hit.attackStateId;
    m_lastHitDirection = hit.hitDirVal;
    m_lastDownType = hit.downTypeVal;
    m_lastDamageFrom = hit.damageFrom;
    isEffectLocalTimeScale = hit.inIsEffectTimeScale;
}

// Raises no event itself; `OnFrame` picks up the change.
void HitAbleObject::AddHealth(float add) { m_CurrentHealth = std::min(m_StartingHealth, m_CurrentHealth + add); }

// Also fills health up to the new maximum.
void HitAbleObject::SetMaxHealth(float max) { m_CurrentHealth = m_StartingHealth = max; }

void HitAbleObject::RefreshHealthUI() const {
    const float share = m_CurrentHealth / m_StartingHealth;
    if (m_Slider) {
        m_Slider->SetValue(share);
    }
    if (m_FillImage) {
        m_FillImage->color = Lerp(m_ZeroHealthColor, m_FullHealthColor, share);
    }
}

bool HitAbleObject::IsSameTeam(const HitAbleObject& other) const {
    // Two objects with `noTeam` are enemies although their numbers are equal.
    return &other == this || (m_team == other.m_team && m_team != noTeam);
}

SceneObject& HitAbleObject::CreditedAttacker() const {
    return m_lastAttackerInCharge ? *m_lastAttackerInCharge : Object();
}

Vec3 HitAbleObject::GetCenter() const { return selfCollider ? selfCollider->WorldBounds().center : Position(); }

SceneObject& HitAbleObject::GetCenterObject() {
    if (!centerObject) {
        centerObject = Object().AddChild("Center");
        centerObject->SetPosition(GetCenter());
    }
    return *centerObject;
}

LocalClock& HitAbleObject::time() const {
    if (!_time) {
        _time = Require<LocalClock>();
    }
    return *_time;
}

RigidBody* HitAbleObject::myRigidBody() const {
    // A missing body is not remembered as missing: the lookup runs again on each call, so one
    // added later is found.
    if (!_rigid) {
        _rigid = Get<RigidBody>();
    }
    return _rigid;
}

void HitAbleObject::OnCreate() {
    // Must come before `GetCenterObject`, which would otherwise place the child at the object's
    // position instead of the collider's middle.
    selfCollider = Get<Collider>();
    GetCenterObject();
}

void HitAbleObject::OnStart() {
    Registry<HitAbleObject>::Add(*this);
    hasTargetFilter = Get<TargetFilter>() != nullptr;
    // Setting both values alike keeps the next `OnFrame` from taking the fill-up for a change.
    lastHealth = m_CurrentHealth = m_StartingHealth;
}

void HitAbleObject::OnSpawned() { lastHealth = m_CurrentHealth = m_StartingHealth; }

void HitAbleObject::OnPhysicsStep() {
    if (addGravityMultiplier == 0) {
        return;
    }
    if (RigidBody* body = myRigidBody()) {
        // The factor of mass makes the added acceleration the same for light and heavy bodies; a
        // multiplier of 0.5 adds half the world's gravity.
        body->AddForce(gravity * addGravityMultiplier * body->mass, ForceMode::Force);
    }
}

void HitAbleObject::OnFrame() {
    // Compares only the end results, so a loss that is healed back exactly between two frames goes
    // unnoticed. Further hits at 0 leave health at 0 and do not report the death again.
    if (m_CurrentHealth == lastHealth) {
        return;
    }
    // Stored before the event, so a listener that restores health causes another refresh in the
    // next frame.
    lastHealth = m_CurrentHealth;
    RefreshHealthUI();
    if (isDie()) {
        eventZeroHealth.Raise(*this);
    }
}

void HitAbleObject::OnDestroy() { Registry<HitAbleObject>::Remove(*this); }

} // namespace scrimo
