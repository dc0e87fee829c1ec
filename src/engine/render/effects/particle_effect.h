#pragma once

#include "engine/asset/asset_node.h"
#include "engine/render/effects/picture.h"

namespace scrimo {

/// One kind of particle in an effect. Each pair of numbers is a range, from which every particle draws its own value.
struct Emitter {
    /// Where particles are born, and which way they set off.
    enum class Source {
        Ball,  ///< Within `radius`; outward.
        Shell, ///< At `radius`; outward.
        Fan,   ///< At `radius` on an upright circle that faces the camera; outward.
        Ring,  ///< At `radius` on a level circle; outward.
        Floor, ///< Within `radius` on a level disc; up, give or take `spread`.
        Jet,   ///< Within `radius`; forward, give or take `spread`.
        Box,   ///< Within a box of the size `box`; up, give or take `spread`.
        Spoke  ///< At `radius` along +x, give or take `spread`; outward.
    };

    enum class Facing {
        Camera,
        Motion, ///< Its top points the way that it moves.
        Ground, ///< It lies level.
        Forward ///< Its top points the way that the object faces.
    };

    Picture picture = Picture::Glow;
    Facing facing = Facing::Camera;

    int burst = 0;  ///< Born at once.
    float rate = 0; ///< Born per second.
    float delay = 0;
    float duration = infinity; ///< Of the rate.
    Vec2 life{0.5f};

    Source source = Source::Ball;
    Vec3 at{0};
    float radius = 0;
    float spread = 0; ///< In degrees.
    Vec3 box{1};
    bool isLocal = false; ///< Particles move along with the object.

    Vec2 speed{0};
    float drag = 0;
    float gravity = 0; ///< Downward; smoke has a negative one.
    Vec3 wind{0};
    float sway = 0;

    Vec2 size{0.3f};
    float stretch = 1; ///< Height over width.
    Vec2 roll{0};
    Vec2 spin{0};
    float front = 0; ///< How far it is drawn toward the camera, so that it does not sink into a figure.

    // Over a particle's life, from 0 to 1.
    Curve grow = Curve::Constant(1);
    Curve fade{{0.6f, 1}, {1, 0}};
    std::vector<Color> colors{Color{}};
    bool picksColor = false; ///< Each particle keeps one of the colours in place of running through them.
    float additive = 0;
};

/// An entry of a file of assets/effects/: a list of emitters, drawn in order. docs/models.md describes the format.
struct ParticleEffect {
    std::vector<Emitter> emitters;

    /// "kit/dust" is the entry `dust` of assets/effects/kit.yaml.
    static const ParticleEffect& Load(std::string_view name);
};

void ReadAsset(const AssetNode& node, Emitter& emitter);

} // namespace scrimo
