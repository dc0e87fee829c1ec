#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/effects/picture.h"
#include "engine/render/material.h"
#include "engine/render/model/mesh.h"
#include "engine/render/world_bend.h"

#include <span>

namespace scrimo {

class Camera;

/// How a picture is seen.
struct View {
    Mat4 viewProjection;
    Vec3 eye;
    Quat rotation;
    float pixelSize = 0; ///< In the world, at a distance of 1.
    Bend bend;
    Lighting lighting;
};

struct ModelDraw {
    const Mesh* mesh = nullptr;
    std::vector<Mat4> bones; ///< From each bone's space to the world.
    Material material;
    std::array<float, maxBlendShapes> weights{};
};

/// How a flat picture is put on.
struct Brush {
    Picture picture = Picture::Glow;
    Color color;
    float additive = 0; ///< At 1 it only adds light; at 0 it covers.
};

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

/// Everything in one picture of the scene, gathered without GL.
class DrawQueue {
public:
    struct EffectVertex {
        Vec3 position; ///< Already bent.
        Vec2 uv;
        Bytes4 color; ///< Premultiplied.
    };

    explicit DrawQueue(View seenBy) : view(std::move(seenBy)) {}
    /// Holds what the camera's world shows now.
    static DrawQueue Gather(const Camera& camera);

    /// `right` and `up` reach from the centre to the picture's edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Brush& brush);
    /// A quad that faces the camera, turned counter-clockwise by `roll` degrees.
    void AddBillboard(Vec3 centre, Vec2 size, float roll, const Brush& brush);
    /// A band that faces the camera, with the picture's middle row across it. The points give its colours.
    void AddRibbon(std::span<const RibbonPoint> points, Picture picture, float additive);

    View view;
    std::vector<ModelDraw> models;
    std::vector<EffectVertex> effectVertices; ///< Four to a quad, the farthest first.
};

} // namespace scrimo
