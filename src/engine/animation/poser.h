#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"

namespace scrimo {

/// Puts the objects of a rig into the poses of clips, and fades from one clip into the next.
class Poser {
public:
    explicit Poser(const Rig& rig) : rig_(rig) {}

    /// Finds the bones by name, from `root` down, and takes their placements as the rest pose.
    /// When one is missing it logs an error, and nothing is ever posed.
    void Bind(SceneObject& root);
    /// Holds on to the pose that is showing, and lets go of it over the first frames of the next clip. A fade can
    /// therefore begin in the middle of another.
    void BeginFade(float frames);
    void Show(const Clip& clip, float time, bool isMirrored);

private:
    const Rig& rig_;
    std::vector<Handle<SceneObject>> bones_;
    std::vector<BonePlacement> rest_;
    std::vector<BonePlacement> placed_;

    Pose pose_; ///< Before any mirroring.
    Pose mirrored_;
    Pose fadingOut_;
    float fadeLength_ = 0;
};

} // namespace scrimo
