/*
 * Corrects where fighters and objects are or how fast they move, after other code has moved them.
 * Some of these components clamp positions, others adjust velocity during physics callbacks, and
 * one bends an attack's movement towards an enemy by comparing positions from frame to frame. The
 * last one ends its owner's life through the normal damage path after a delay.
 */
#include "fighters/movement/limiters.h"

#include "engine/physics/physics.h"
#include "engine/time/clocks.h"
#include "fighters/animation/animation_contract.h"
#include "fighters/look_at_my_enemy.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

constexpr float slideOffSpeed = 1;
constexpr float braking = 30;
constexpr float lungeRange = 6;
constexpr float lungeAngle = 90;
/// A motion that is further off its target than this is left alone.
constexpr float lungeBendLimit = 75;

} // namespace

void ContraintsPosition::ClampAt(UpdateType moment) const {
    const Vec3 at = Position();
    const Vec3 inside{Clamp(at.x, minimum.x, maximum.x), Clamp(at.y, minimum.y, maximum.y),
                      Clamp(at.z, minimum.z, maximum.z)};
    // Acts only at the configured moment, and writes nothing when the position is already within
    // bounds. With x limited to -5 to 10, 12 becomes 10.
    if (moment == m_UpdateType && inside != at) {
        Object().SetPosition(inside);
    }
}

void ForceRigidConstainToLF::OnStart() {
    auto& body = Require<RigidBody>();
    body.frozenPosition = {};
    body.frozenRotation = FrozenAxes::All();
}

void PlayerZBackLimiter::OnFrame() {
    // This object's own depth is the limit, so moving it moves the boundary.
    const float limit = Position().z;
    for (const PlayerControl* fighter : PlayerControl::ListActivePlayer()) {
        if (const Vec3 at = fighter->Position(); at.z > limit) {
            fighter->Object().SetPosition({at.x, at.y, limit});
        }
    }
}

void PlayerUnderFeetAvoider::OnStart() {
    if (Object().GetLayer() != layers::onlyPlayerSensor) {
        LogError("PlayerUnderFeetAvoider need to be layer OnlyPlayerSensor{}", Name());
        Object().SetLayer(layers::onlyPlayerSensor);
    }
}

void PlayerUnderFeetAvoider::OnTriggerStay(Collider& other) {
    RigidBody& body = selfPlayerControl->myRigidBody();
    // Only a falling fighter is pushed off, and its own collider does not count.
    if (&other != selfPlayerControl->hitObject->selfCollider && body.Velocity().y < 0) {
        const Vec3 away = Normalized(Flat(selfPlayerControl->Position() - other.Position()));
        // Level velocity is replaced and the fall kept: dropping at 4 beside something on the left
        // gives 1 to the right and still 4 down.
        body.SetVelocity(away * slideOffSpeed + axis::up * body.Velocity().y);
    }
}

void PlayerVelocitySnapper::OnCreate() {
    LogInfo("PlayerVelocitySnapper attach to {}", Name());
    playerControl = Require<PlayerControl>();
    // Gives the first late frame a real starting point to measure motion from.
    lastPosition = Position();
}

void PlayerVelocitySnapper::OnLateFrame() {
    if (!playerControl->isAttacking) {
        targetPlayer = nullptr;
    } else if (!targetPlayer) {
        // Once found, the target is kept until the attack ends, even if another enemy comes
        // closer. While there is none, the search is repeated each frame.
        targetPlayer = NearestEnemyAhead();
    }
    // One that has despawned meanwhile is parked far away.
    if (targetPlayer && targetPlayer->Object().IsActive()) {
        BendLunge();
    }
    // Must come after the bend, so that the next frame's motion starts from the corrected
    // position.
    lastPosition = Position();
}

PlayerControl* PlayerVelocitySnapper::NearestEnemyAhead() const {
    const auto enemies = LookAtMyEnemy::GetActiveEnemyPlayersInRangeAndAngle(*playerControl, lungeRange, lungeAngle);
    const auto nearest = std::ranges::min_element(
        enemies, {}, [this](const PlayerControl* enemy) { return SquaredLength(enemy->Position() - Position()); });
    return nearest != enemies.end() ? *nearest : nullptr;
}

void PlayerVelocitySnapper::BendLunge() const {
    const Vec3 toTarget = Normalized(Flat(targetPlayer->Position() - Position()));
    const Vec3 motion = Position() - lastPosition;
    const Vec3 level = Flat(motion);
    // A step without level motion has no angle to compare, so it is ruled out first.
    if (!IsZero(level) && Angle(toTarget, level) <= lungeBendLimit) {
        // The direction changes but not the distance: a level step of 0.3 at 45 degrees off the
        // target becomes 0.3 straight at it, while one at 80 degrees is left alone. Height gained
        // or lost is kept.
        Object().SetPosition(lastPosition + toTarget * Length(level) + axis::up * motion.y);
    }
}

void Footing::OnCreate() { playerControl = Require<PlayerControl>(); }

void Footing::OnPhysicsStep() {
    const StateInfo state = playerControl->animator->CurrentState();
    const bool isPlanted = state.IsTag(animTags::shoot) || state.IsTag(animTags::guard) ||
                           state.IsTag(animTags::pickup) || state.IsTag(animTags::throwPickup);
    // A fighter that is being hit is not braked, so the knockback can carry it.
    if (isPlanted && playerControl->isOnGround && !playerControl->isHit) {
        RigidBody& body = playerControl->myRigidBody();
        const Vec3 velocity = body.Velocity();
        // Both velocities share the same vertical part, so only level speed is lost. At 30 per
        // second, a step of 0.02 takes off 0.6, and a slide at 3 ends in five steps.
        body.SetVelocity(MoveTowards(velocity, axis::up * velocity.y, braking * playerControl->time().DeltaTime()));
    }
}

void PlayerSelfDestruct::OnStart() {
    After(delay, [this] { Die(); });
}

void PlayerSelfDestruct::Die() const {
    auto& health = Require<HitAbleObject>();
    // The damage is the starting health rather than what is left. Being marked SELF, it is not
    // among the blows that get a spark.
    health.TakeDamage({.damage = health.m_StartingHealth,
                       .attacker = Object(),
                       .attackerInCharge = Object(),
                       .damageFrom = DamageFrom::SELF,
                       .guardBreakAttack = true});
}

} // namespace scrimo
