#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace scrimo {

class ScenePass;

/// The natural size of a `ModelSprite`, in UI units. Needs no GL; throws `AssetError` for an unknown model or shot.
Vec2 ModelSpriteSize(const Sprite& sprite);

/// Draws posed models into pictures with a clear background: portraits, cards and large art.
class ModelPainter {
public:
    explicit ModelPainter(ScenePass& pass) : pass_(pass) {}

    /// Leaves the framebuffer, viewport and scissor test as they were, but not the program, geometry or texture.
    Bitmap Paint(const Sprite& sprite, int width, int height);

private:
    ScenePass& pass_;
};

} // namespace scrimo
