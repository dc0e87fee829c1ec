#pragma once

#include "engine/animation/animator.h"

// The names that a fighter's state machine and the code agree on.

namespace scrimo {

/// What the code tells the animator.
namespace animParams {
inline constexpr NameHash curDownTime{"CurDownTime"};
inline constexpr NameHash attackSeq{"AttackSeq"};
inline constexpr NameHash speed{"Speed"};
inline constexpr NameHash hitCount{"HitCount"};
inline constexpr NameHash isJump{"IsJump"};
inline constexpr NameHash isRun{"IsRun"};
inline constexpr NameHash isRoll{"IsRoll"};
inline constexpr NameHash isSpecial{"IsSpecial"};
inline constexpr NameHash isUsingSkill{"IsUsingSkill"};
inline constexpr NameHash isAttackCharge{"IsAttackCharge"};
inline constexpr NameHash isFall{"IsFall"};
inline constexpr NameHash isRingPrison{"IsRingPrison"};
inline constexpr NameHash isCrossCatch{"IsCrossCatch"};
inline constexpr NameHash isFrostCatch{"IsFrostCatch"};
inline constexpr NameHash isBeingPicked{"IsBeingPicked"};
inline constexpr NameHash isBeingThrown{"IsBeingThrown"};
inline constexpr NameHash downType{"DownType"};
inline constexpr NameHash inputAttackType{"InputAttackType"};
inline constexpr NameHash isOnGround{"IsOnGround"};
inline constexpr NameHash isSick{"IsSick"};
inline constexpr NameHash isDie{"IsDie"};
inline constexpr NameHash stateTime{"StateTime"};
inline constexpr NameHash isGuardDown{"IsGuardDown"};
inline constexpr NameHash isGuardSuccess{"IsGuarSuccess"};
inline constexpr NameHash isPickupPlayer{"IsPickupPlayer"};
inline constexpr NameHash isPickupLight{"IsPickupLight"};
inline constexpr NameHash isPickupHeavy{"IsPickupHeavy"};
inline constexpr NameHash isGrabHeavy{"IsGrabHeavy"};
inline constexpr NameHash isGrabPlayer{"IsGrabPlayer"};
inline constexpr NameHash isThrowPickup{"IsThrowPickup"};
inline constexpr NameHash isEatBanana{"IsEatBanana"};
inline constexpr NameHash isFaceLeft{"IsFaceLeft"};
inline constexpr NameHash isInvertFaceLeft{"IsInvertFaceLeft"};

inline constexpr NameHash normalizedTime{"NormalizedTime"};
inline constexpr NameHash stateId{"StateId"};
inline constexpr NameHash hitDirection{"HitDirection"};
inline constexpr NameHash specialId{"SpecialID"};
// Triggers
inline constexpr NameHash isVictory{"IsVictory"};
inline constexpr NameHash isDance{"IsDance"};
inline constexpr NameHash jumpStomp{"Base Layer.JumpStomp"};
} // namespace animParams

/// What the clips tell the code.
namespace animCurves {
inline constexpr NameHash isEating{"IsEating"};
inline constexpr NameHash isDown{"IsDown"};
inline constexpr NameHash movebyInput{"MovebyInput"};         ///< A factor on the walking speed.
inline constexpr NameHash movebyAnimation{"MovebyAnimation"}; ///< A factor on the clip's root motion.
inline constexpr NameHash attackDoDamage{"AttackDoDamage"};   ///< From 1 up a blow hits; each rise is a new blow.
inline constexpr NameHash attackDamage{"AttackDamage"};       ///< A `BlowCode`.
inline constexpr NameHash attackForceZ{"AttackForceZ"};
inline constexpr NameHash attackForceY{"AttackForceY"};
inline constexpr NameHash attackDoDown{"AttackDoDown"};
inline constexpr NameHash attackDirection{"AttackDirection"}; ///< A `HitDirection`.
inline constexpr NameHash specialDoDamage{"SpecialDoDamage"}; ///< The moment of a pick-up, a release or a skill.
inline constexpr NameHash isUnStopAble{"IsUnStopAble"};
inline constexpr NameHash isArmor{"IsArmor"};
} // namespace animCurves

namespace animStates {
inline constexpr NameHash idle{"Base Layer.Idle"};
inline constexpr NameHash roll{"Base Layer.Roll"};
inline constexpr NameHash jump{"Base Layer.Jump"};
inline constexpr NameHash die{"Base Layer.Die"};
inline constexpr NameHash runKick{"Base Layer.Attack.RunKick9"};
inline constexpr NameHash runPunch{"Base Layer.Attack.RunPunch(10)"};
} // namespace animStates

namespace animTags {
inline constexpr NameHash attack{"Attack"};
inline constexpr NameHash guard{"Guard"};
inline constexpr NameHash hit{"Hit"};
inline constexpr NameHash hurt2{"Hurt2"};
inline constexpr NameHash pickup{"Pickup"};
inline constexpr NameHash throwPickup{"ThrowPickup"};
inline constexpr NameHash shoot{"Shoot"};
inline constexpr NameHash charge{"Charge"};
} // namespace animTags

/// The values of "StateId" that the code knows.
namespace stateIds {
inline constexpr int runKick = 9;
inline constexpr int runPunch = 10;
inline constexpr int uppercut = 44;
inline constexpr int counter = 55;
} // namespace stateIds

/// The values of the curve "AttackDamage".
enum class BlowCode { Light = 1, Hard = 2, Pop = 44, Counter = 55 };

} // namespace scrimo
