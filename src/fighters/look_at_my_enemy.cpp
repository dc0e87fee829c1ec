/*
 * Chooses whom a fighter or other hittable thing should aim at. Enemies are cut down by distance,
 * then by angle about the vertical, given a priority by kind and motion, and sorted; the two
 * single-target queries take the front of that list. The query for fighters in play filters on its
 * own and does no ranking.
 */
#include "fighters/look_at_my_enemy.h"

#include "engine/physics/physics.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

#include <optional>

namespace scrimo::LookAtMyEnemy {
namespace {

// Just the order of these counts, as they are compared and never added up.
constexpr int fighterPriority = 99;
constexpr int incomingProjectilePriority = 80;
constexpr int largeStillProjectilePriority = 70;
constexpr int passingProjectilePriority = 60;

constexpr float stillSpeed = 1;
// Compared with the squared length of the half-sizes: (1, 1, 1) gives 3 and is large, (0.5, 0.5,
// 0.5) gives 0.75 and is not.
constexpr float largeSquaredExtents = 2;

/// None for what is not worth aiming at.
std::optional<int> PriorityOf(const HitAbleObject& candidate, Vec3 towardCandidate) {
    if (IsTaggedFighter(candidate.Object())) {
        return fighterPriority;
    }
    if (candidate.Object().tag != tags::projectile) {
        // Zero is still a rank: such an object stays in the list, behind all fighters and
        // projectiles.
        return 0;
    }
    if (const RigidBody* body = candidate.myRigidBody(); body != nullptr && Length(body->Velocity()) > stillSpeed) {
        // The reversed direction points from the projectile to the chooser. For one at +x, flying
        // towards -x gives 0 degrees and is incoming, while flying towards +x gives 180 and is
        // passing.
        const bool isIncoming = Angle(body->Velocity(), -towardCandidate) <= minPriorityAngle;
        return isIncoming ? incomingProjectilePriority : passingProjectilePriority;
    }
    if (candidate.selfCollider && SquaredLength(candidate.selfCollider->WorldBounds().extents) > largeSquaredExtents) {
        return largeStillProjectilePriority;
    }
    return std::nullopt;
}

} // namespace

float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
    // Removing the part along the axis leaves height out of it: about the vertical, a target
    // straight ahead but higher up is at 0 degrees.
    return SignedAngle(dirA - Project(dirA, axis), dirB - Project(dirB, axis), axis);
}

std::vector<Candidate> RecreatePriorityValue(const HitAbleObject& self, Vec3 selfFaceDir,
                                             std::span<HitAbleObject* const> listHitObj, float filterAngle) {
    std::vector<Candidate> candidates;
    for (HitAbleObject* other : listHitObj) {
        const Vec3 direction = Direction(self.Position(), other->Position());
        const float angle = std::abs(AngleAroundAxis(selfFaceDir, direction, axis::up));
        if (angle > filterAngle) {
            continue;
        }
        if (const std::optional<int> priority = PriorityOf(*other, direction)) {
            candidates.push_back({.hitObject = other, .rank = {.priority = *priority, .angle = angle}});
        }
    }
    return candidates;
}

std::vector<HitAbleObject*> GetAllHitAbleObjectsFromDirection(const HitAbleObject& self, Vec3 dir, float range,
                                                              float limitAngle, bool isIncludeDie) {
    std::vector<HitAbleObject*> enemies = HitAbleObject::GetOtherTeamHitAbleObject(self, isIncludeDie);
    // Any range above -1 is a real limit, including 0.
    if (range > anyRange) {
        std::erase_if(enemies, [&](const auto* enemy) { return Distance(self.Position(), enemy->Position()) > range; });
    }
    std::vector<Candidate> candidates = RecreatePriorityValue(self, dir, enemies, limitAngle);
    std::ranges::stable_sort(candidates, {}, [](const Candidate& candidate) {
        // Negating the priority puts the highest first while angles still ascend: priority 99 at
        // 40 degrees sorts before 80 at 5. Equal pairs keep their incoming order.
        return std::pair{-candidate.rank.priority, candidate.rank.angle};
    });
    // Filtering can only shorten the list, so its storage is reused for the result.
    enemies.resize(candidates.size());
    std::ranges::transform(candidates, enemies.begin(), &Candidate::hitObject);
    return enemies;
}

HitAbleObject* GetClosestHitAbleObjectFromDirection(const HitAbleObject& self, Vec3 dir, float range, float limitAngle,
                                                    bool isIncludeDie) {
    const auto ranked = GetAllHitAbleObjectsFromDirection(self, dir, range, limitAngle, isIncludeDie);
    return ranked.empty() ? nullptr : ranked.front();
}

HitAbleObject* GetClosestPlayerFromDirection(const HitAbleObject& self, Vec3 dir, float range, float limitAngle,
                                             bool isIncludeDie) {
    // Fighters outrank everything else.
    HitAbleObject* best = GetClosestHitAbleObjectFromDirection(self, dir, range, limitAngle, isIncludeDie);
    // If something else is in front, no fighter passed the filters, so there is no need to search
    // further down.
    return best != nullptr && IsTaggedFighter(best->Object()) ? best : nullptr;
}

std::vector<PlayerControl*> GetActiveEnemyPlayersInRangeAndAngle(const PlayerControl& self, float range, float angle) {
    std::vector<PlayerControl*> fighters = PlayerControl::ListActivePlayer();
    std::erase_if(fighters, [&](const PlayerControl* other) {
        const Vec3 offset = other->Position() - self.Position();
        // The range is squared here, so anyRange has no special meaning and would act as a range
        // of 1.
        return self.IsSameTeam(*other) || SquaredLength(offset) > range * range ||
               std::abs(AngleAroundAxis(self.FacingDirection(), offset, axis::up)) > angle;
    });
    return fighters;
}

} // namespace scrimo::LookAtMyEnemy
