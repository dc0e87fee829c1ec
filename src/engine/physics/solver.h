#pragma once

#include "engine/physics/shape.h"

#include <functional>
#include <memory>
#include <vector>

namespace scrimo {

class Collider;

/// Moves solid shapes through one step and keeps them out of each other. It applies no forces of its own, and knows
/// a collider only as the key of its solid. Private to engine/physics.
class Solver {
public:
    struct Solid {
        Shape shape;
        float friction = 0;
        float bounce = 1;
        float mass = 0; ///< 0 for one that nothing moves.
        Vec3 centerOfMass = shape.center;
        Vec3 freedom{};
        Vec3 angularFreedom{};
        Vec3 velocity{};
        Vec3 angularVelocity{};
    };

    /// What a step did to a solid: it turned about `pivot` and then shifted.
    struct Motion {
        Vec3 pivot;
        Quat turn;
        Vec3 shift;
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        Vec3 point{};
        Vec3 normal{}; ///< Toward the first.
        float impulse = 0;
    };

    using Filter = std::function<bool(const Collider&, const Collider&)>;

    explicit Solver(Filter mayMeet);
    ~Solver();

    /// Adds the solid or brings it up to date.
    void Put(Collider& key, const Solid& solid);
    void Remove(const Collider& key);

    void Step(float seconds);
    Motion MotionOf(const Collider& key) const;
    const std::vector<Touch>& Touches();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace scrimo
