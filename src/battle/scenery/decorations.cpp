/*
 * Holds the per-frame and one-off behaviours of scenery, each working alone on its own object or
 * on the renderer, objects or audio it is given. Some hold a value against outside changes, others
 * move a texture, a light or a scale on by frame time or camera position.
 */
#include "battle/scenery/decorations.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera/camera.h"
#include "engine/render/effects/lens_flare.h"

namespace scrimo {

void ConstainScale::OnFrame() {
    if (!IsZero(Object().Scale() - globalScale)) {
        Object().SetScale(globalScale);
    }
}

void ResumeScale::OnFrame() {
    if (!IsZero(Object().Scale() - truescale)) {
        Object().SetScale(truescale);
        // Reads back what was really reached, so that a size the parents do not allow is not set
        // again in every frame.
        truescale = Object().Scale();
    }
}

void DistanceChangDetection::OnFrame() {
    // Squares are compared, and the root is taken only on a change: from 9 to 16 reports 4. While
    // either object is missing the old value stands, so nothing is raised.
    const float now = p1 && p2 ? SquaredLength(p2->Position() - p1->Position()) : sqrDis;
    if (std::exchange(sqrDis, now) != now) {
        dis = std::sqrt(now);
        onValueChange.Raise(dis);
    }
}

void TileWhenStretch::SetStrech(float strech) const {
    // Never below 1: with a minimum of 2, a stretch of 6 triples the tiling and a stretch of 1
    // leaves it as it is.
    const float factor = std::max(strech / minimumStrech, 1.0f);
    selfRenderer->material.tiling = minimumTile * Vec2(stretchX ? factor : 1, stretchY ? factor : 1);
}

void TextureOffsetSpeed::OnFrame() { selfRenderer->material.offset += Vec2(xSpeed, ySpeed) * frameTime; }

void AutoTile::OnFrame() { Require<Renderer>().material.tiling = Object().LocalScale(); }

void FlareBlink::OnFrame() {
    if (random.Chance(0.5f)) {
        float& brightness = Require<LensFlare>().brightness;
        brightness = Lerp(brightness, random.Range(flareMinBrightness, flareMaxBrightness), 2 * frameTime);
    }
}

void FlatToCamera::OnFrame() {
    constexpr float leastDepth = 0.3f;
    if (const Camera* camera = Camera::Main()) {
        lookAtCamVec = Direction(camera->Position(), Position());
        // A view vector of (0, 0, 1) gives the scale (1, 1, 0.3), so the depth does not shrink to
        // nothing.
        Object().SetLocalScale(Vec3(1, 1, 1 + leastDepth) - lookAtCamVec);
    }
}

void RandomAnimationNormalizeTime::OnStart() {
    auto& animator = Require<Animator>();
    animator.Play(animator.CurrentState().name, Random(TheWorld().Seed() + Serial()).Unit());
}

void ChangePlaylist::Change(std::string_view playlistName) const { PerWorld<Audio>().PlayPlaylist(playlistName); }

} // namespace scrimo
