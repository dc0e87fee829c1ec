#pragma once

#include "engine/math/vector.h"

#include <span>
#include <vector>

namespace scrimo {

class HitAbleObject;
class PlayerControl;

struct PriorityAndAngle {
    int priority = 0;
    float angle = 0; ///< In degrees, never negative.
};

/// Ranks the enemies of something as seen along a direction: fighters first, then projectiles by how much they
/// threaten, and within a rank the smallest angle first. Angles are in degrees to either side, about the vertical.
namespace LookAtMyEnemy {

/// As a range: however far.
inline constexpr float anyRange = -1;
/// A projectile that flies within this angle of the chooser is heading at it.
inline constexpr float minPriorityAngle = 20;

struct Candidate {
    HitAbleObject* hitObject = nullptr;
    PriorityAndAngle rank;
};

/// The signed angle from `dirA` to `dirB`, as seen along `axis`.
float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

/// Best first.
std::vector<HitAbleObject*> GetAllHitAbleObjectsFromDirection(const HitAbleObject& self, Vec3 dir, float range,
                                                              float limitAngle, bool isIncludeDie = false);
HitAbleObject* GetClosestHitAbleObjectFromDirection(const HitAbleObject& self, Vec3 dir, float range, float limitAngle,
                                                    bool isIncludeDie = false);
HitAbleObject* GetClosestPlayerFromDirection(const HitAbleObject& self, Vec3 dir, float range, float limitAngle,
                                             bool isIncludeDie = false);

/// The enemy fighters in play that are near `self` and in front of it, unranked.
std::vector<PlayerControl*> GetActiveEnemyPlayersInRangeAndAngle(const PlayerControl& self, float range, float angle);

/// Gives each object its rank, in the order given, and leaves out those beyond the angle or not worth aiming at.
std::vector<Candidate> RecreatePriorityValue(const HitAbleObject& self, Vec3 selfFaceDir,
                                             std::span<HitAbleObject* const> listHitObj, float filterAngle);

} // namespace LookAtMyEnemy

} // namespace scrimo
