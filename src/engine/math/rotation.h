#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace scrimo {

/// A rotation; the identity by default. `rotation * vector` turns a vector, and `a * b` applies `b` first.
using Quat = glm::quat;

/// From angles in degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 around);
/// A positive yaw turns +z toward +x.
inline Quat Yaw(float degrees) { return AngleAxis(degrees, axis::up); }

/// Turns +z to `forward`, with +y as near to `up` as it can be. A zero direction gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float factor);
/// The size of the turn between two rotations, in degrees.
float Angle(Quat a, Quat b);

/// Turns `from` toward the direction of `to` by at most that many degrees, and keeps its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float degrees);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace scrimo
