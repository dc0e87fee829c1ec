/*
 * Adds the slow-motion component to a holder and fills in its settings: camera shake, the short
 * stop on a hit, the slow knock-out and the special shot.
 */
#include "content/fighters/battle_time.h"

#include "engine/render/camera/virtual_camera.h"

namespace scrimo {

WitchTime& AddBattleTime(SceneObject& holder, SceneObject* gameCamera, VirtualCamera* specialVCam) {
    auto& time = holder.Add<WitchTime>();
    time.gameCamera = gameCamera;
    time.littleShakeCameraStrengh = 0.35f;
    time.littleShakeCameraDuration = 0.2f;

    // About four frames of near standstill.
    time.littleHitSlowDuration = 0.09f;
    // The stop holds for 0.65 of 0.09 seconds, about 0.058.
    time.littleHitTimeCurve = {{0, 0.05f}, {0.65f, 0.05f}, {1, 1}};

    time.globalDeadSlowDuration = 0.9f;
    time.globalDeadSlowTimeCurve = {{0, 0.03f}, {0.25f, 0.08f}, {0.75f, 0.3f}, {1, 1}};

    time.specialVCam = specialVCam;
    time.specialTimeCurve = {{0, 0.5f}, {0.2f, 0.2f}, {0.7f, 0.25f}, {1, 1}};
    return time;
}

} // namespace scrimo
