/*
 * Redraws one picture into another through the "edges" program, with a single triangle that covers
 * the target.
 */
#include "engine/render/passes/edge_pass.h"

#include "engine/render/passes/shaders.h"

namespace scrimo {

EdgePass::EdgePass() : program_(LoadProgram("edges")), cover_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    // The corners reach to 3 so that the long side passes through (1, 1) and the whole square from
    // -1 to 1 is covered.
    constexpr Vec2 corners[] = {{-1, -1}, {3, -1}, {-1, 3}};
    constexpr std::uint32_t indices[] = {0, 1, 2};
    cover_.SetVertices(std::as_bytes(std::span(corners)), GL_STATIC_DRAW);
    cover_.SetIndices(indices, GL_STATIC_DRAW);
}

int EdgePass::Draw(const gl::Target& rough, const gl::Target& target) const {
    target.Bind();
    rough.BindAsTexture();
    program_.Use();
    Set(program_, "pixel", Vec4(1.0f / Vec2(rough.Width(), rough.Height()), 0, 0));
    // The result must replace what the target held, not mix with it.
    glDisable(GL_BLEND);
    cover_.DrawTriangles(0, 3);
    glEnable(GL_BLEND);
    return 1;
}

} // namespace scrimo
