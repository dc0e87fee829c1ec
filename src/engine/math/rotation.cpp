/*
 * Builds, compares and takes apart rotations, with angles in degrees at the interface and radians
 * inside. FromToRotation and RotateTowards share TurningAxis for the axis and AngleAxis for the
 * turn.
 */
#include "engine/math/rotation.h"

namespace scrimo {
namespace {

/// The axis of the shortest turn between two directions. Opposite ones turn about the vertical where they can.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 around = Cross(Normalized(from), Normalized(to));
    if (!IsZero(around)) {
        return around;
    }
    // The part of up that is square to `from`; when `from` is itself vertical nothing remains, and
    // the right axis serves.
    const Vec3 upright = axis::up - Project(axis::up, from);
    return IsZero(upright) ? axis::right : upright;
}

} // namespace

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw. EulerAngles undoes this order.
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 forward = basis[2];
    const float level = Length(Flat(forward));
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    // Near the vertical, forward has almost no level part and its yaw would be mere rounding
    // noise.
    if (level > 1e-3f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
        angles.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const auto wrapped = [](float radians) { return std::abs(radians) < 1e-5f ? 0 : Wrap(Degrees(radians), 360); };
    return {wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 around) {
    return IsZero(around) ? Quat{} : glm::angleAxis(Radians(degrees), Normalized(around));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // When forward lies along up there is no right axis to find, so `up` is disregarded.
    if (IsZero(x)) {
        return FromToRotation(axis::forward, z);
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

Quat Slerp(Quat from, Quat to, float factor) { return glm::normalize(glm::slerp(from, to, Clamp01(factor))); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; taking w without its sign measures the
    // shorter way, 10 degrees rather than 350.
    return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float degrees) {
    // The smaller angle stops the turn at `to`: asked for 30 degrees when 10 remain, it turns 10.
    return AngleAxis(std::min(degrees, Angle(from, to)), TurningAxis(from, to)) * from;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scales along the object's own axes first, then rotates, then moves.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace scrimo
