#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/passes/textures.h"

#include <unordered_map>

namespace scrimo {

/// Draws models with cel shading and an ink outline. Both steps return their number of draw calls.
class ModelPass {
public:
    explicit ModelPass(Textures& textures) : textures_(textures) {}

    int DrawSolids(const DrawQueue& queue);
    /// What must be blended over the solids and the sky.
    int DrawSheer(const DrawQueue& queue);

private:
    enum class Coat { Surface, Ink };

    /// Draws the layers from `first` to `last`, and counts the call.
    int Draw(const View& view, const ModelDraw& draw, Coat coat, Mesh::Layer first, Mesh::Layer last);
    const gl::Program& ProgramFor(const ModelDraw& draw, Coat coat);
    const gl::Geometry& GeometryFor(const Mesh& mesh);

    Textures& textures_;
    std::map<std::string, gl::Program> programs_; ///< By their list of switches.
    std::unordered_map<const Mesh*, gl::Geometry> geometries_;
};

} // namespace scrimo
