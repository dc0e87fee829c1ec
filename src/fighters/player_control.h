#pragma once

#include "engine/animation/name_hash.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "fighters/damage/hit_able_object.h"

namespace scrimo {

class Animator;
class BoxCollider;
class CapsuleCollider;
class ColliderCheckHit;
class ManaController;
class PickupController;
class SkillCaster;
enum class ForceMode;

/// The blow that was asked for last, as the animator reads it from "InputAttackType".
enum class AttackInput { None, Light, Heavy, Uppercut, Counter, OnDownedEnemy };

/// What a fighter is in the middle of. A respawn puts all of it back to these values. Timers are in seconds of the
/// fighter's own clock. A flag marked "one frame" is shown to the animator exactly once.
struct FighterActionState {
    static constexpr float maxGuard = 6;
    static constexpr float MicroDuration = 2;

    // Movement
    Vec3 movementDirection; ///< Zero means stand still.
    float msg_speed = 0;
    bool isJump = false;    ///< One frame.
    bool isJumping = false; ///< In the jump state, until it starts to fall.
    bool isJumpStomping = false;
    bool isFall = false;
    bool isRoll = false; ///< One frame.
    bool isRolling = false;
    Vec3 rollDirection;
    bool isRollReady = true;
    float lastRollTime = 0;

    // Blows
    int attackSeq = 0; ///< Requests that no attack state has taken yet.
    AttackInput inputAttackType = AttackInput::None;
    int attackStateId = 0; ///< The state that the last blow came from.
    bool isAttack = false;
    bool isAttacking = false;
    bool isAttackFxSpawn = false; ///< A hit window is open.
    float lastAttackDoDamage = 0;
    std::vector<Handle<HitAbleObject>> listAlreadyHitByAttack;
    bool isSpecial = false; ///< One frame.
    Handle<HitAbleObject> lastLookatTarget;

    // Guard
    bool isGuard = false; ///< In a guard state.
    float curGuardDuration = 0;
    bool isGuardSuccess = false;
    float curGuard = maxGuard;
    float curGuardRecoverTime = 0; ///< In engine time.

    // Being hit
    bool isHit = false;  ///< In the first reaction to a hit.
    bool isHurt = false; ///< In that, or in what follows from it.
    bool isDown = false;
    float curDownTime = 0;
    bool isDownStill = false;
    int downType = DownType::None;
    Vec3 damageForce; ///< Applied when the reaction begins.
    int hitCount = 0;
    float stateTime = 0;

    // Conditions
    bool isGod = false;
    float curGodTime = 0;
    bool isManualUnStopAble = false;
    bool isMicro = false;
    float curMicroDuration = MicroDuration;
    bool isBeingPicked = false;
    bool isBeingThrown = false; ///< One frame.
    bool isEating = false;

    // Carrying
    bool isPickupPlayer = false; ///< One frame, as are the next four.
    bool isPickupLight = false;
    bool isPickupHeavy = false;
    bool isEatBanana = false;
    bool isThrowPickup = false;
    bool isGrabHeavy = false;
    bool isGrabPlayer = false;
    bool isGrabBanana = false;
    bool isSendEventPickup = false;
    bool isSendThrowPickup = false;

    // Life
    bool isDeathReported = false;
    bool isLeavingDead = false;  ///< The death sequence has begun.
    bool isReadyToSpawn = false; ///< Despawned.
    bool isWaitingInRestZone = false;
};

/// A fighter. Humans, behaviour trees, skills and the battle command it only through its requests (`Do...`), which
/// set flags and timers. Once a frame it shows those to its animator; after each animation pass it reads the state's
/// tags and curves back, and moves and strikes accordingly. A request that is refused is ignored without a word.
class PlayerControl final : public Component, public FighterActionState {
public:
    /// A fighter is this thin along its own right axis, which in side view points into the screen.
    static constexpr float flatness = 0.1f;
    static constexpr float guardDownDuration = 0.4f;
    static constexpr float jumpHeight = 2.5f;
    // How far and how wide blows, skills and throws snap onto a target in free mode.
    static constexpr float attackSnapRange = 2.5f;
    static constexpr float attackSnapAngle = 150;
    static constexpr float shootSnapRange = 15;
    static constexpr float shootSnapAngle = 150;
    static constexpr float throwSnapAngle = 60;
    static constexpr float turningSmoothing = 1;

    // Settings

    float attack = 1;
    /// Side view: it faces left or right only, and turns at once. Otherwise it faces anywhere ("free mode").
    bool is2DControl = false;
    bool isMeleeAttacker = true;
    Handle<BoxCollider> attackBoxCollider;
    std::vector<Handle<SkillCaster>> slotSkill;
    bool canControl = true;
    float guardRecoverTime = 0.5f; ///< Per guard point, in engine time.
    Template fxDeadExplode;
    float moveSpeed = 5;
    float rollCooldown = 4;
    float downTime = 2;
    float pickedEscapeTime = 2;
    float faceToCameraAngle = 15;

    /// The messages by which it reports to the battle, each with itself; an empty name is not sent.
    std::string messagePlayerDie;
    std::string messagePlayerDespawn;
    std::string messagePlayerFallToReset;
    Handle<SceneObject> messagePlayerDieReceiver;

    Event<> eventJump;
    Event<> eventLanding;
    Event<> eventAttack;        ///< A hit window opens.
    Event<> eventAttackSuccess; ///< Something that it is credited with has hurt a fighter.
    Event<> eventStartRun;
    Event<> eventStopRun;
    Event<> eventTryPickup;
    Event<> eventPickup;      ///< The moment of the pick-up in the animation.
    Event<> eventThrowPickup; ///< The moment of the release.
    Event<> eventGuard;       ///< A guard or armour has absorbed a hit.
    Event<> eventGuardBreak;
    Event<> eventDeadNoneInteract; ///< Dead, and beyond the reach of blows.
    Event<> eventDespawn;
    Event<> eventRespawn;

    // Found at creation.

    Handle<HitAbleObject> hitObject;
    Handle<Animator> animator;
    Handle<CapsuleCollider> capsuleCollider;
    Handle<ColliderCheckHit> attackCheckHit;
    Handle<ManaController> manaController;
    Handle<PickupController> pickupController;
    Handle<SceneObject> playerHip;
    Vec3 originalScale{1, 1, 1};
    Vec3 screenMovementForward = axis::forward;
    Vec3 screenMovementRight = axis::right;

    // State that a respawn leaves alone.

    bool isOnGround = false;
    bool isAttackCharge = false;
    bool isGuardDown = false; ///< The guard has been asked for within `guardDownDuration`.
    bool isRingPrison = false;
    bool isCrossCatch = false;
    bool isFrostCatch = false;
    Vec3 lastPlaceOnStage; ///< Where its hips were when it last despawned.

    // The registry

    /// Every fighter that has ever been enabled, in that order: also the dead, despawned and resting.
    static const std::vector<Handle<PlayerControl>>& listAllPlayer();
    static void AddPlayer(PlayerControl& player);
    /// The first whose object has that name, or null.
    static PlayerControl* Named(std::string_view name);
    /// Those that are in play: controllable, alive and active.
    static std::vector<PlayerControl*> ListActivePlayer();
    /// Those that are not sick.
    static std::vector<PlayerControl*> ListOKPlayer();

    // Queries

    bool IsDie() const { return hitObject->isDie(); }
    /// It cannot act: down, dead, out of play, hurt, carried, thrown, or caught by a cross or frost.
    bool isSick() const;
    bool isRun() const { return runFlag; }
    bool IsArmor() const;
    bool IsFrostCatch() const { return isFrostCatch; }
    bool IsUsingSkill() const;
    bool IsSameTeam(const PlayerControl& other) const { return hitObject->IsSameTeam(*other.hitObject); }
    Vec3 FacingDirection() const { return Forward(); }
    /// Where it is asked to move, or else where it faces.
    Vec3 DesireFacingDirection() const;
    Vec3 Center() const;
    /// Seconds until it may roll again.
    float GetRollCD() const;
    float JumpForceY() const { return GetYForceForHeight(jumpHeight); }
    /// The upward speed that carries it that high.
    float GetYForceForHeight(float height) const;
    LocalClock& time() const { return hitObject->time(); }
    RigidBody& myRigidBody() const { return *body; }

    // Moving and facing

    /// Along the world's axes. The direction holds until the next request.
    void DoMoveDirection(Vec3 moveNorm);
    /// Along the screen's axes.
    void DoMoveInput(float h, float v);
    /// Side view only.
    void DoSetFacingDirection(Vec3 faceDir);
    /// Turns at once toward the target. In free mode it does so only within the angle, and remembers the target.
    void LookAtPlayer(const SceneObject* targetPlayer, float limitAngle);
    void DoJump();
    void DoRun();
    void DoStopRun() { SetRun(false); }
    void SetRun(bool isRunning);
    void DoRoll();
    void AddForce(Vec3 force, ForceMode mode) const;

    // Fighting

    void DoAttackL();
    void DoAttackH();
    void DoUppercut();
    void DoCounter();
    /// Only from a standstill or a guard.
    void DoGuard();
    void DoCharge();
    void DoReleaseCharge();
    /// Pays for the skill of that slot and casts it, interrupting a running one. False when it is refused.
    bool DoSpecial(int slotIndex);
    /// Strikes with the fighter's `attack`, scaled by the blow's source. Team mates are spared.
    void DoDamage(HitAbleObject& reciever, Blow blow);

    // Carrying

    void DoTryPickup();
    void DoPickupLight();
    void DoPickupPlayer();
    void DoPickupHeavy();
    void DoThrowPickup() { isThrowPickup = true; }
    void DoEatBanana() { isEatBanana = true; }
    void DoBeingPicked() { isBeingPicked = true; }
    void DoUnBeingPicked();
    void DoBeingThrown() { isBeingThrown = true; }

    // Conditions

    void DoGodMode();
    /// Shrinks it for a while, which halves its speed and its blows.
    void DoMicro();
    void DoUnMicro();
    /// Without a positive time it stays frozen until it is hit or released.
    void DoFrostCatch(float frostTimeVal);
    void DoUnFrostCatch();
    void DoCrossCatch() { isCrossCatch = true; }
    void DoUnCrossCatch() { isCrossCatch = false; }
    void DoCatchRing() { isRingPrison = true; }
    void DoUnCatchRing();
    /// Parks it in the rest zone without control.
    void DoFreezePlayer();
    /// Strikes the victory pose.
    void DoFly();

    // Life and death

    /// For the hit object's event before the damage: invulnerability, armour and the guard.
    void PreTakeDamage(HitAbleObject& hit);
    /// For the hit object's damage event: the reaction.
    void TakeDamage();
    /// For the hit object's zero-health event: reports the death, once.
    void OnDie();
    /// Takes all its health, without a hit.
    void DoDie();
    /// It has fallen off the stage: it loses control and asks the battle to put it back.
    void DoFallReset();
    void Despawn();
    /// These restore no health; a template binds that to `eventRespawn`.
    void DoReSpawn();
    void DoReSpawnAtpos(Vec3 spawnPos);

    /// The pass after each animation pass, in which the animation drives the fighter.
    void OnAnimatorMoveRoot();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// Answers to the handlers that clips may call by name, such as "OnJump".
    void OnMessage(const Message& message) override;

private:
    /// The animator's state as one pass sees it.
    struct Pass;

    // player_control.cpp
    void SetUpAttackBox();
    void ProbeGround();
    void LandOnFighter(PlayerControl& other);
    Routine EndStomp();
    void UpdateFall(float deltaTime);
    void UpdateEating();
    void UpdateDown(float deltaTime);
    void UpdateConditions(float deltaTime);
    void WriteParameters();
    void UpdateGuard(float deltaTime);
    void ClearOneFrameFlags();

    // player_requests.cpp
    /// A fighter that has left the stage is switched off, and its input readers may outlive it for a while.
    bool CanAct() const { return canControl && !IsDie() && Object().IsActive(); }
    bool CanPickUp() const { return !isBeingPicked && !IsDie(); }
    void OnJump() { isJump = true; }
    void OnAttackCharge() { isAttackCharge = true; }
    void OnAttackRelease() { isAttackCharge = false; }
    void OnAttack(AttackInput type);
    bool OnSpecial(int slotIndex);
    bool IsOverDownedEnemy() const;
    HitAbleObject* SnapToTarget(float range, float angle);
    void AimShot();
    void ScaleTo(Vec3 scale);
    Routine Thaw(float delay);

    // player_damage.cpp
    void AbsorbWithGuard(HitAbleObject& hit);
    void FaceAttacker(SceneObject& attacker);
    void CountHit();
    void LeaveDead();
    Routine DelayDespawn(float delay);
    void Report(const std::string& message);

    // player_root_motion.cpp
    void FollowAttack(const Pass& pass);
    void RunHitWindow();
    void StrikeInWindow(HitAbleObject& target);
    int GetDownTypeOfTarget(const SceneObject& target) const;
    void FollowHit(const Pass& pass);
    void FollowAirCombo();
    void FollowGuard(const Pass& pass);
    void FollowCarrying(const Pass& pass);
    void SignalOnce(bool& isSent, const Event<>& moment) const;
    void Halt() const;

    // player_movement.cpp
    void FollowRoll(bool isInRoll, bool isMoving);
    void EndRoll();
    void Move(float factor);
    float SpeedShareAgainst(const Collider& obstacle) const;
    void TurnToMovement();
    void MoveByAnimation(float factor);
    Collider* IsNextMoveHitWithCapsule(Vec3 move) const;

    Handle<RigidBody> body;
    bool runFlag = false;
    NameHash oldState;     ///< The current state of the previous pass.
    NameHash oldNextState; ///< Where that pass was heading.
    Tween twScale;
    RoutineHandle ctFrost;
};

} // namespace scrimo
