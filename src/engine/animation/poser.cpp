/*
 * Samples a clip, blends in what is left of the previous pose, mirrors the result if asked, and
 * has the rig turn it into placements for the bound objects. `Bind` comes first; until it
 * succeeds, `Show` does nothing.
 */
#include "engine/animation/poser.h"

namespace scrimo {

void Poser::Bind(SceneObject& root) {
    for (const std::string& name : rig_.Bones()) {
        SceneObject* bone = name == "self" ? &root : root.FindDescendant(name);
        if (bone == nullptr) {
            LogError("The animator of {} finds no object '{}'", root.Path(), name);
            bones_.clear();
            return;
        }
        bones_.emplace_back(bone);
        rest_.push_back({bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    }
    // Also gives `placed_` its size, as the rig writes into it through a span.
    placed_ = rest_;
}

void Poser::BeginFade(float frames) {
    // Nothing has been shown yet when the pose is empty, so there is nothing to fade from.
    fadeLength_ = pose_.empty() ? 0 : frames;
    if (fadeLength_ > 0) {
        fadingOut_ = pose_;
        rig_.Unwind(fadingOut_);
    }
}

void Poser::Show(const Clip& clip, float time, bool isMirrored) {
    if (bones_.empty()) {
        return;
    }
    clip.Sample(time, pose_);
    // Assumes that `time` starts again near 0 with the new clip.
    if (time < fadeLength_) {
        BlendToward(pose_, fadingOut_, 1 - Eased(Ease::OutQuad, time / fadeLength_));
    }
    if (isMirrored) {
        // Mirrors a copy, because the next fade starts from `pose_` and expects it unmirrored.
        mirrored_ = pose_;
        rig_.Mirror(mirrored_);
    }
    rig_.Place(isMirrored ? mirrored_ : pose_, isMirrored, rest_, placed_);
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        if (SceneObject* bone = bones_[index]) {
            bone->SetLocalPlacement(placed_[index].position, placed_[index].rotation);
            bone->SetLocalScale(placed_[index].scale);
        }
    }
}

} // namespace scrimo
