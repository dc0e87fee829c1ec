#pragma once

#include <initializer_list>
#include <vector>

namespace scrimo {

/// A value over time, through a few keys. It holds its first and last value beyond its ends; without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    enum class Shape {
        Linear,
        Smooth, ///< Eases out of and into every key, so it never overshoots.
        Stepped ///< Holds each key's value until the next.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys), Shape::Linear) {}
    Curve(std::vector<Key> keys, Shape shape);

    static Curve Constant(float value) { return {Key{0, value}}; }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
    Shape shape_ = Shape::Linear;
};

} // namespace scrimo
