/*
 * Does the running work of three independent camera parts. Two gather tagged objects once and then
 * read that list on every frame, while the third compares its position between physics steps.
 */
#include "battle/camera/camera_rigs.h"

#include "engine/render/camera/virtual_camera.h"
#include "engine/render/world_bend.h"
#include "fighters/player_control.h"

namespace scrimo {

void TargetFovControl::OnStart() {
    targetFov = Require<FieldOfViewFitter>();
    originalFov = targetFov->zoomMultiplier;
    const auto tagged = FindAllTagged(targetTag);
    listTarget.assign(tagged.begin(), tagged.end());
}

bool TargetFovControl::IsOutOfView(const SceneObject* target) const {
    // A target that is gone counts as in view, or it would hold the zoom wide for good.
    if (target == nullptr) {
        return false;
    }
    const Vec3 seen = targetFov->camera->WorldToViewport(target->Position());
    // The view spans 0 to 1 in x and y, and z must be positive, in front of the camera. (0.5, 1.2,
    // 8) is out.
    return std::min({seen.x, seen.y, seen.z}) <= 0 || std::max(seen.x, seen.y) >= 1;
}

void TargetFovControl::OnFrame() {
    float& zoom = targetFov->zoomMultiplier;
    if (std::ranges::any_of(listTarget, [this](const SceneObject* target) { return IsOutOfView(target); })) {
        curDelay = zoomInDelay;
        zoom = std::min(zoom + speed * frameTime, maxZoom);
        return;
    }
    curDelay -= frameTime;
    if (curDelay <= 0) {
        // The zoom eases back by a share of the gap: from 7 towards 1, a frame of 0.02 gives 6.88.
        zoom = Lerp(zoom, originalFov, frameTime);
    }
}

void AutoCamLookAtMoveDir::OnPhysicsStep() {
    if (const Vec3 heading = Direction(std::exchange(lastPos, Position()), Position()); !IsZero(heading)) {
        rotObject->LookAt(Position() + heading);
    }
}

void CenterOfPlayers::OnStart() {
    After(frameTime, [this] { CollectPlayers(); });
}

void CenterOfPlayers::CollectPlayers() {
    for (const SceneObject* object : FindAllTagged(playerTag)) {
        if (auto* fighter = object->Get<PlayerControl>()) {
            listPlayer.emplace_back(fighter);
        }
    }
}

void CenterOfPlayers::OnFrame() {
    if (listPlayer.empty()) {
        return;
    }
    Vec3 sum;
    float count = 0;
    for (const PlayerControl* fighter : listPlayer) {
        if (fighter != nullptr && fighter->canControl && !fighter->IsDie()) {
            sum += BendPoint(fighter->Position());
            ++count;
        }
    }
    // With nobody in play the divisor is 1 instead of 0, which gives the origin.
    Object().SetPosition(sum / std::max(count, 1.0f));
}

} // namespace scrimo
