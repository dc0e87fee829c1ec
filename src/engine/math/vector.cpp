/*
 * Vector helpers that lean on `Normalized` giving zero for a negligible vector, so none of them
 * divides by a zero length.
 */
#include "engine/math/vector.h"

namespace scrimo {

Vec3 ClampLength(Vec3 vector, float longest) {
    return SquaredLength(vector) > longest * longest ? Normalized(vector) * longest : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Direction(from, to) * step;
}

Vec3 Project(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(vector, unit);
}

// The arctangent of sine over cosine needs no unit inputs, as both carry the same lengths.
float Angle(Vec3 a, Vec3 b) { return IsZero(a) || IsZero(b) ? 0 : Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 around) { return Angle(from, to) * Sign(Dot(around, Cross(from, to))); }

} // namespace scrimo
