/*
 * Places a world's cameras once a frame. In the Cameras phase the virtual cameras move their own
 * objects first, and then the directors take position, rotation and lens from the leading one, so
 * the second loop relies on what the first has just set. Both kinds enlist in the world's
 * `CameraSystem` when they are enabled. The lens fitter works apart from this, in its own late
 * frame step, and eases the lens value that a director or the camera reads later.
 */
#include "engine/render/camera/virtual_camera.h"

#include "engine/render/latest.h"

namespace scrimo {
namespace {

/// Runs after everything has moved, so that the picture never trails a frame behind.
struct CameraSystem {
    explicit CameraSystem(World& world) {
        world.Schedule(Phase::Cameras, [this, &world] {
            const bool isAnyHeld = world.scenes.IsAnyHeld();
            const auto isHeld = [isAnyHeld](const Component* each) { return isAnyHeld && each->Object().IsHeld(); };
            for (VirtualCamera* camera : cameras.All()) {
                if (!isHeld(camera)) {
                    camera->Advance();
                }
            }
            for (CameraDirector* director : directors.All()) {
                if (!isHeld(director)) {
                    director->Direct();
                }
            }
        });
    }

    VirtualCamera* Leader() const {
        VirtualCamera* leader = nullptr;
        for (VirtualCamera* camera : cameras.All()) {
            // The strict comparison keeps the first met among equals, so the tie rule rests on the
            // order that `All()` gives. A held camera can still lead, though it does not move.
            if (leader == nullptr || camera->priority > leader->priority) {
                leader = camera;
            }
        }
        return leader;
    }

    Latest<VirtualCamera> cameras;
    Latest<CameraDirector> directors;
};

/// The share of the remaining way that is covered in a frame.
float CatchUp(float damping) { return damping > 0 ? 1 - std::exp(-frameTime / damping) : 1; }

} // namespace

void VirtualCamera::OnEnable() {
    // Makes the next goal a jump, so that a camera enabled again does not glide in from where it
    // was left.
    hasArrived_ = false;
    PerWorld<CameraSystem>().cameras.Add(*this);
}

std::optional<Vec3> VirtualCamera::Goal() const {
    if (group) {
        const auto frame = group->Fit(Object().Rotation(), LensReach(fieldOfView));
        // Backing away along the view axis keeps the shifted centre in the middle of the picture.
        // When the group has nothing to show there is no goal, even if `follow` is set, and the
        // camera stays where it is.
        return frame ? std::optional(frame->centre + trackedObjectOffset - Forward() * frame->distance) : std::nullopt;
    }
    return follow ? std::optional(follow->Position() + followOffset) : std::nullopt;
}

void VirtualCamera::Advance() {
    if (const std::optional<Vec3> goal = Goal()) {
        // With a damping of 0.25 and a frame of 1/60 s, `CatchUp` gives about 0.064 of the
        // remaining way. The exponential makes two short frames cover as much as one long one.
        Object().SetPosition(Lerp(Position(), *goal, hasArrived_ ? CatchUp(damping) : 1));
        hasArrived_ = true;
    }
    // Comes after the move, so that it aims from the new position. The turn itself is not damped.
    if (lookAt) {
        Object().LookAt(lookAt->Position() + trackedObjectOffset);
    }
}

void CameraDirector::OnEnable() { PerWorld<CameraSystem>().directors.Add(*this); }

void CameraDirector::Direct() {
    VirtualCamera* leader = PerWorld<CameraSystem>().Leader();
    Camera* camera = Object().GetInChildren<Camera>();
    if (leader == nullptr || camera == nullptr) {
        return;
    }
    if (leader != live_) {
        // The blend starts from the director's present pose, so a change of leader in the middle
        // of a blend does not jump. The very first leader is cut to, with the progress at 1.
        blendStart_ = {Position(), Object().Rotation(), camera->fieldOfView};
        blendProgress_ = live_ ? 0 : 1;
        live_ = leader;
    }
    // The larger divisor lets a blend of 0 seconds finish in a single frame; 0.6 s at 1/60 s takes
    // 36 frames.
    blendProgress_ = Clamp01(blendProgress_ + frameTime / std::max(leader->blendSeconds, frameTime));
    const float share = SmoothStep(blendProgress_);
    Object().SetPosition(Lerp(blendStart_.position, leader->Position(), share));
    Object().SetRotation(Slerp(blendStart_.rotation, leader->Object().Rotation(), share));
    camera->fieldOfView = Lerp(blendStart_.fieldOfView, leader->fieldOfView, share);
}

void FieldOfViewFitter::OnLateFrame() {
    auto* virtualCamera = Get<VirtualCamera>();
    if (!target || (virtualCamera == nullptr && !camera)) {
        return;
    }
    float& lens = virtualCamera != nullptr ? virtualCamera->fieldOfView : camera->fieldOfView;
    const float distance = Distance(virtualCamera != nullptr ? Position() : camera->Position(), target->Position());
    // `atan2` gives half the angle, hence the doubling: a radius of 3 at a distance of 10 asks for
    // about 33 degrees.
    lens = Lerp(lens, 2 * Degrees(std::atan2(targetRadius * zoomMultiplier, distance)), CatchUp(damping));
}

Camera& AddCameraRig(SceneObject& rig) {
    rig.Add<CameraDirector>();
    SceneObject& eye = rig.AddChild("Main Camera");
    eye.tag = mainCameraTag;
    return eye.Add<Camera>();
}

} // namespace scrimo
