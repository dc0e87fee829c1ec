/*
 * Turns one draw queue into a picture in the target. Draw clears the target, draws the solids, and
 * only then switches depth writes off for the sky, the see-through models and the effects. DrawSky
 * and DrawQuads share one program, vertex buffer and index list, so each DrawQuads call replaces
 * the vertices of the one before.
 */
#include "engine/render/passes/scene_pass.h"

#include "engine/render/passes/shaders.h"

namespace scrimo {
namespace {

using Vertex = DrawQueue::EffectVertex;

constexpr float skyAspect = 2.5f;
/// The share of the sky's width by which it slides for each unit that the camera moves.
constexpr float skyParallax = 0.0022f;

} // namespace

ScenePass::ScenePass()
    : quadProgram_(LoadProgram("quads")), quads_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                                  {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

int ScenePass::Draw(const DrawQueue& queue, const gl::Target& target, Color background) {
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask, and the end of this method leaves it off. Without this the
    // next picture would start with the depths of the last.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    int calls = models_.DrawSolids(queue);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    calls += DrawSky(queue.view, static_cast<float>(target.Width()) / static_cast<float>(target.Height()));
    calls += models_.DrawSheer(queue);
    if (!queue.effectVertices.empty()) {
        textures_.Bind("art/effects/atlas.svg", gl::Sampling::Mipmapped);
        calls += DrawQuads(queue.effectVertices, queue.view.viewProjection);
    }
    glDisable(GL_DEPTH_TEST);
    return calls;
}

int ScenePass::DrawSky(const View& view, float aspect) {
    if (view.lighting.sky.empty()) {
        return 0;
    }
    // Half the share of the sky picture that fits the screen without stretching. At 16:9 that is
    // 1.78 / 2.5 / 2 = 0.36 across and 0.5 down, so the centre can slide between 0.36 and 0.64
    // before the clamp holds it at the picture's edge.
    const Vec2 half = Vec2(std::min(aspect / skyAspect, 1.0f), std::min(skyAspect / aspect, 1.0f)) / 2.0f;
    const Vec2 centre{Clamp(0.5f + view.eye.x * skyParallax, half.x, 1 - half.x), 0.5f};
    std::vector<Vertex> corners;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // The depth lies just short of the far end, so the sky passes the depth test only where no
        // solid is nearer.
        corners.push_back({Vec3(corner, 0.99999f), centre + half * Vec2(corner.x, -corner.y), ToBytes(colors::white)});
    }
    if (sky_ != view.lighting.sky) {
        // The exchange stores the new name and hands the old one to Forget. A view without a sky
        // returned earlier, so the last texture stays loaded through it.
        textures_.Forget(std::exchange(sky_, view.lighting.sky));
    }
    textures_.Bind(sky_, gl::Sampling::Smooth);
    return DrawQuads(corners, Mat4(1));
}

int ScenePass::DrawQuads(std::span<const Vertex> vertices, const Mat4& viewProjection) {
    const std::size_t indexCount = vertices.size() / 4 * 6;
    // The index pattern is the same for any vertices, so the list only grows and is uploaded again
    // only then. With one quad present, the next starts at vertex 4 and adds 4, 5, 6, 6, 5, 7.
    if (quadIndices_.size() < indexCount) {
        for (auto first = static_cast<std::uint32_t>(quadIndices_.size() / 6 * 4); first < vertices.size();
             first += 4) {
            quadIndices_.insert(quadIndices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        }
        quads_.SetIndices(quadIndices_, GL_STATIC_DRAW);
    }
    quadProgram_.Use();
    Set(quadProgram_, "viewProjection", viewProjection);
    quads_.SetVertices(std::as_bytes(vertices));
    quads_.DrawTriangles(0, indexCount);
    return 1;
}

} // namespace scrimo
