/*
 * Draws the models of a queue in two steps that share one Draw method. DrawSolids fills in the
 * opaque models and their ink with depth writes on; DrawSheer then blends faded models, painted
 * layers and sheer layers over them. Draw picks a range of the mesh by layer, and takes its
 * program and vertex buffers from caches that fill on first use.
 */
#include "engine/render/passes/model_pass.h"

#include "engine/render/passes/shaders.h"

#include <ranges>

namespace scrimo {
namespace {

void SetView(const gl::Program& program, const View& view) {
    const Lighting& lighting = view.lighting;
    Set(program, "viewProjection", view.viewProjection);
    Set(program, "eye", Vec4(view.eye, view.pixelSize));
    Set(program, "bend", Vec4(view.bend.sideways, view.bend.away, 0, 0));
    Set(program, "toSun", Vec4(Normalized(lighting.toSun), 0));
    Set(program, "sun", lighting.sun);
    Set(program, "shade", lighting.shade);
    Set(program, "rim", lighting.rim);
    Set(program, "ink", lighting.ink);
    Set(program, "fog", lighting.fog);
    // An infinite fog height turns into a factor of 0 here.
    Set(program, "fogRange", Vec4(lighting.fogStart, 1 / lighting.fogDepth, 1 / lighting.fogHeight, 0));
}

void SetModel(const gl::Program& program, const ModelDraw& draw) {
    // The last row of a bone is always 0, 0, 0, 1, so only three rows are sent. Transposing makes
    // them columns, of which the 3x4 matrix keeps the first three: 12 floats a bone instead of 16.
    std::vector<glm::mat3x4> rows;
    for (const Mat4& bone : draw.bones) {
        rows.emplace_back(glm::transpose(bone));
    }
    glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(rows.size()), GL_FALSE, &rows[0][0][0]);
    glUniform4fv(program.Uniform("weights"), 1, draw.weights.data());
    Set(program, "tint", draw.material.color);
    Set(program, "emission", draw.material.emission.WithAlpha(draw.material.rimBias));
    Set(program, "tiling", Vec4(draw.material.tiling, draw.material.offset));
}

bool IsFaded(const ModelDraw& draw) { return draw.material.color.a < 1; }

} // namespace

int ModelPass::DrawSolids(const DrawQueue& queue) {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    int calls = 0;
    // This relies on a queue sorted from far to near. Going backwards lets the depth test reject
    // hidden pixels early, while DrawSheer goes forwards because blending needs the farthest
    // first.
    for (const ModelDraw& draw : queue.models | std::views::reverse) { // The nearest first.
        if (!IsFaded(draw)) {
            calls += Draw(queue.view, draw, Coat::Surface, Mesh::Plain, Mesh::Inked);
            calls += Draw(queue.view, draw, Coat::Ink, Mesh::Inked, Mesh::Inked);
        }
    }
    return calls;
}

// Ends with culling off and, if the queue held a model, with depth writes off; DrawSolids turns
// both on again for itself.
int ModelPass::DrawSheer(const DrawQueue& queue) {
    glEnable(GL_BLEND);
    int calls = 0;
    for (const ModelDraw& draw : queue.models) {
        glEnable(GL_CULL_FACE);
        if (IsFaded(draw) && draw.material.color.a > 0) {
            // Its depth goes first, so that only its nearest surface is blended in.
            glDepthMask(GL_TRUE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            calls += Draw(queue.view, draw, Coat::Surface, Mesh::Plain, Mesh::Inked);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // The same triangles now land at the depth just written, so the depth test has to
            // accept equal values.
            calls += Draw(queue.view, draw, Coat::Surface, Mesh::Plain, Mesh::Inked);
        }
        glDepthMask(GL_FALSE);
        calls += Draw(queue.view, draw, Coat::Surface, Mesh::Painted, Mesh::Painted);
    }
    glDisable(GL_CULL_FACE);
    // Sheer layers wait until the bodies of all models are in, and show both of their sides.
    for (const ModelDraw& draw : queue.models) {
        calls += Draw(queue.view, draw, Coat::Surface, Mesh::Sheer, Mesh::Sheer);
    }
    return calls;
}

int ModelPass::Draw(const View& view, const ModelDraw& draw, Coat coat, Mesh::Layer first, Mesh::Layer last) {
    // A layer ends where the next one starts. If Plain starts at 0, Inked at 300 and the layer
    // after it at 420, then Plain to Inked is 420 indices from 0, and Inked alone is 120 from 300.
    const std::size_t start = draw.mesh->starts[first];
    const std::size_t count = draw.mesh->starts[last + 1] - start;
    // The sign tells whether the root bone mirrors the model, which reverses the winding of its
    // triangles, so the front face below has to swap with it. At 0 the model is flattened to
    // nothing worth drawing.
    const float volume = glm::determinant(draw.bones.front());
    if (count == 0 || volume == 0) {
        return 0;
    }
    const gl::Program& program = ProgramFor(draw, coat);
    program.Use();
    SetView(program, view);
    SetModel(program, draw);
    if (!draw.material.texture.empty()) {
        textures_.Bind(draw.material.texture, gl::Sampling::Repeating);
    }
    // The ink is the inside of a slightly larger copy.
    glFrontFace((volume > 0) == (coat == Coat::Surface) ? GL_CW : GL_CCW);
    GeometryFor(*draw.mesh).DrawTriangles(start, count);
    return 1;
}

const gl::Program& ModelPass::ProgramFor(const ModelDraw& draw, Coat coat) {
    // The text is both the head of the shader and the key of the cache. With two bone counts, and
    // ink, textured or neither, there are at most six programs.
    std::string switches = "#define BONES " + std::to_string(draw.bones.size() > 1 ? maxBones : 1) + "\n";
    if (coat == Coat::Ink) {
        switches += "#define INK\n";
    } else if (!draw.material.texture.empty()) {
        switches += "#define TEXTURED\n";
    }
    auto found = programs_.find(switches);
    if (found == programs_.end()) {
        found = programs_.emplace(switches, LoadProgram("model", switches)).first;
    }
    return found->second;
}

const gl::Geometry& ModelPass::GeometryFor(const Mesh& mesh) {
    // The key is the mesh's address and its data is uploaded once. A mesh must therefore not
    // change after its first draw, nor leave its address to another while this pass lives.
    auto found = geometries_.find(&mesh);
    if (found == geometries_.end()) {
        using Vertex = Mesh::Vertex;
        gl::Geometry geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                               {3, GL_FLOAT, offsetof(Vertex, normal)},
                                               {3, GL_FLOAT, offsetof(Vertex, outline)},
                                               {4, GL_FLOAT, offsetof(Vertex, morph)},
                                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, traits)}});
        geometry.SetVertices(std::as_bytes(std::span(mesh.vertices)), GL_STATIC_DRAW);
        geometry.SetIndices(mesh.indices, GL_STATIC_DRAW);
        found = geometries_.emplace(&mesh, std::move(geometry)).first;
    }
    return found->second;
}

} // namespace scrimo
