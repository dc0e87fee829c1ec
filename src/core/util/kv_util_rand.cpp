/*
 * Draws numbers, sequences and positions from the world's shared generator, so each call moves on
 * the state that the next one draws from.
 */
#include "core/util/kv_util_rand.h"

#include "core/util/saturating.h"

#include <numeric>

namespace scrimo {

// The generator leaves out its upper end, hence the 1 added; the saturating sum keeps a b of
// INT_MAX from overflowing.
int KvUtilRand::RandRange(int a, int b) { return Rng().Int(a, SaturatingAdd(b, 1)); }

float KvUtilRand::RandRange(float a, float b) {
    return static_cast<float>(a + static_cast<double>(b - a) * Rng().Unit());
}

int KvUtilRand::RandRangeAndAvoid(int a, int b, int avoid) {
    constexpr int mostDraws = 100;
    // Starting at the avoided value makes the loop draw at least once.
    int draw = avoid;
    for (int count = 0; count < mostDraws && draw == avoid; ++count) {
        draw = RandRange(a, b);
    }
    return draw;
}

std::vector<int> KvUtilRand::RandRangeSeq(int start, int stop, int num) {
    const int count = std::max(0, stop - start + 1);
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), start);
    // Capping num keeps RandRangSeq from logging an error: 3 to 5 with a num of 10 gives all three
    // values, shuffled.
    return RandRangSeq(std::move(values), std::min(num, count));
}

Vec3 KvUtilRand::RandomPositionOnCircleXZ(Vec3 center, float radius) {
    const Vec2 offset = Rng().InsideCircle() * radius;
    return center + Vec3{offset.x, 0, offset.y};
}

} // namespace scrimo
