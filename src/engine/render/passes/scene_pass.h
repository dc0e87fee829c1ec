#pragma once

#include "engine/render/passes/model_pass.h"

namespace scrimo {

/// Draws a queue: solids and their ink, the sky where they leave room, what is see-through, and all effects at once.
class ScenePass {
public:
    /// Of the targets that it draws into; this is what smooths the edges.
    static constexpr int samples = 4;

    ScenePass();

    /// Fills the target, starting from `background`, and returns the number of draw calls.
    int Draw(const DrawQueue& queue, const gl::Target& target, Color background);

private:
    int DrawSky(const View& view, float aspect);
    int DrawQuads(std::span<const DrawQueue::EffectVertex> vertices, const Mat4& viewProjection);

    Textures textures_;
    std::string sky_; ///< Skies are large, so only the one in use is kept.
    ModelPass models_{textures_};
    gl::Program quadProgram_;
    gl::Geometry quads_;
    std::vector<std::uint32_t> quadIndices_;
};

} // namespace scrimo
