#pragma once

#include "engine/math/scalar.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scrimo {

// Space is left-handed: x right, y up, z away from the camera. Vectors start as zero, matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
} // namespace axis

/// Vectors shorter than this have no direction.
inline constexpr float negligibleLength = 1e-5f;

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float SquaredLength(Vec3 vector) { return Dot(vector, vector); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline bool IsZero(Vec3 vector) { return SquaredLength(vector) < negligibleLength * negligibleLength; }

/// Zero stays zero.
inline Vec3 Normalized(Vec3 vector) { return IsZero(vector) ? Vec3{} : vector / Length(vector); }
inline Vec3 Direction(Vec3 from, Vec3 to) { return Normalized(to - from); }
/// The horizontal part.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

template <glm::length_t Size>
glm::vec<Size, float> Lerp(glm::vec<Size, float> from, glm::vec<Size, float> to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

Vec3 ClampLength(Vec3 vector, float longest);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// The part of `vector` that lies along `direction`.
Vec3 Project(Vec3 vector, Vec3 direction);

/// The angle between two directions in degrees, from 0 to 180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// As `Angle`, negative when the turn from `from` to `to` is a negative one about `around`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 around);

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward; ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace scrimo
