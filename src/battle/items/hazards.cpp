/*
 * Hurts fighters and other bodies that touch the arena's floors or its fire wall. Both floors go
 * through HurtByFloor, which names the floor as attacker but credits whoever the victim holds
 * responsible. The wall polls its hit box instead and takes the credit itself.
 */
#include "battle/items/hazards.h"

#include "battle/logic/base_game_logic.h"
#include "engine/physics/collider.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/player_control.h"
#include "fighters/time/elapsed.h"

namespace scrimo {
namespace {

constexpr float fallCostShare = 0.35f;
constexpr float firewallInterval = 0.1f;
constexpr float firewallLift = 5;

/// Takes that share of the full health of what touches the floor. Returns the victim, if there was a living one.
HitAbleObject* HurtByFloor(SceneObject& floor, const Contact& contact, float share, DamageFrom source) {
    auto* victim = contact.other.Get<HitAbleObject>();
    if (victim == nullptr || victim->isDie()) {
        return nullptr;
    }
    // The share is of the starting health, not of what is left. With 100 at the start, a share of
    // 0.35 costs 35 even when only 20 remain.
    victim->TakeDamage({.damage = share * victim->m_StartingHealth,
                        .attacker = floor,
                        .attackerInCharge = victim->CreditedAttacker(),
                        .damageFrom = source,
                        .guardBreakAttack = true});
    return victim;
}

} // namespace

// This runs for as long as the contact lasts, and HurtByFloor passes over a victim that is already
// dead.
void DeadFloor::OnContactStay(const Contact& contact) { HurtByFloor(Object(), contact, 1, DamageFrom::DEAD_FLOOR); }

void ResetFloor::OnStart() { baseGameLogic = FindFirst<BaseGameLogic>(); }

void ResetFloor::OnContactEnter(const Contact& contact) {
    auto* fighter = contact.other.Get<PlayerControl>();
    const HitAbleObject* victim = HurtByFloor(Object(), contact, fallCostShare, DamageFrom::RESET_FLOOR);
    // Death is asked about again because the damage just dealt may have killed. Victims that are
    // not fighters cannot be reset.
    if (victim != nullptr && !victim->isDie() && fighter != nullptr && baseGameLogic) {
        fighter->DoFallReset();
    }
}

void Firewall::OnFrame() {
    // The time stamp moves only on a hit, so an idle wall looks every frame and a hit makes it
    // rest for 0.1 s.
    if (SceneTime(*this) - lastTimeStamp <= firewallInterval) {
        return;
    }
    for (HitAbleObject* body : checkHit->Holding<HitAbleObject>()) {
        // The wall would bring the dead back to life.
        if (body->isDie()) {
            continue;
        }
        // The throw goes away from the wall along x. With a force of 8, a body at x 3 beside a
        // wall at x 5 gets -8 sideways and 5 upwards.
        lastTimeStamp = SceneTime(*this);
        body->TakeDamage({.damage = 1,
                          .attacker = Object(),
                          .attackerInCharge = Object(),
                          .damageForce = {Sign(body->Position().x - Position().x) * forceMag, firewallLift, 0},
                          .hitDirVal = HitDirection::BlownAway,
                          .downTypeVal = DownType::FromFront,
                          .damageFrom = DamageFrom::FIREWALL,
                          .guardBreakAttack = true});
        // The point of damage is there to carry the throw, so the health is restored after it.
        body->ResetHealth();
        return;
    }
}

} // namespace scrimo
