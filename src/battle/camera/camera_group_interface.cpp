/*
 * Rebuilds the camera's target group from a list of fighters, either all in the scene or the
 * active ones. A fighter's point is made once and kept in dictPlayerTarget, so later rebuilds
 * reuse it.
 */
#include "battle/camera/camera_group_interface.h"

#include "engine/render/camera/target_group.h"
#include "engine/render/world_bend.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

// One human weighs as much as six others, at 3 against 0.5 each.
constexpr float playerWeight = 3;
constexpr float playerRadius = 2;
constexpr float otherWeight = 0.5f;
constexpr float otherRadius = 1.2f;

} // namespace

void CameraGroupInterface::AddPlayerToCameraGroup() {
    const auto fighters = FindAll<PlayerControl>();
    Frame(fighters);
    // Without a fighter in the first slot playerCurveFollow keeps its old value, and the event is
    // still raised.
    if (const auto first = std::ranges::find(fighters, slots::player1, &PlayerControl::Name); first != fighters.end()) {
        playerCurveFollow = PointOf(**first);
    }
    EventCameraInited.Raise();
}

void CameraGroupInterface::ReCreateTarget() { Frame(PlayerControl::ListActivePlayer()); }

void CameraGroupInterface::Frame(const std::vector<PlayerControl*>& fighters) {
    // Clearing first drops fighters who are no longer listed and keeps the rest from being entered
    // twice.
    cineTargetGroup->targets.clear();
    for (PlayerControl* fighter : fighters) {
        const bool isHuman = fighter->Name() == slots::player1 || fighter->Name() == slots::player2;
        cineTargetGroup->targets.push_back({.target = PointOf(*fighter),
                                            .weight = isHuman ? playerWeight : otherWeight,
                                            .radius = isHuman ? playerRadius : otherRadius});
    }
}

SceneObject& CameraGroupInterface::PointOf(PlayerControl& fighter) {
    for (const auto& [owner, point] : dictPlayerTarget) {
        if (owner == &fighter) {
            return *point;
        }
    }
    SceneObject& point = CreateObject("Camera Target");
    point.Add<BendFollower>().target = fighter.hitObject->GetCenterObject();
    dictPlayerTarget.emplace_back(fighter, point);
    return point;
}

} // namespace scrimo
