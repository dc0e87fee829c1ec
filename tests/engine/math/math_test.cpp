/*
 * Pins down the conventions of the math helpers with small worked cases: the handedness and order
 * of rotations, degenerate directions, conversion to int, curves and random ranges.
 */
#include "engine/math/curve.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

TEST(Math, RotationsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(Yaw(90) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(Euler(90, 0, 0) * axis::forward, IsNear(axis::down));
    // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * axis::right, IsNear(axis::right));
    EXPECT_NEAR(SignedAngle(axis::forward, axis::left, axis::up), -90, 1e-3);

    // With X at 90 the turns about Y and Z fall together, so the last case expects the whole turn
    // in Y and 0 in Z.
    for (const Vec3 angles : {Vec3(0, 0, 0), Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 120, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(Math, DegenerateDirectionsGiveUsableResults) {
    EXPECT_EQ(Normalized({}), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    for (const Vec3 direction : {axis::up, axis::down, axis::back, Vec3(0.6f, 0.8f, 0)}) {
        EXPECT_THAT(LookRotation(direction) * axis::forward, IsNear(direction));
        EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction));
    }
    // Opposite directions leave the turning axis open; this settles it, by way of back and not
    // forward.
    EXPECT_THAT(RotateTowards(axis::right, axis::left, 90), IsNear(axis::back));
}

TEST(Math, FloatsBecomeIntsBySaturating) {
    using Limits = std::numeric_limits<int>;
    // Fractions are cut towards zero. A plain cast of the other three values would be undefined.
    for (auto [value, expected] : {std::pair{-1.9, -1}, {3e9, Limits::max()}, {-HUGE_VAL, Limits::min()}, {NAN, 0}}) {
        EXPECT_EQ(ToInt(value), expected);
    }
}

TEST(Math, CurvesInterpolateBetweenTheirKeysAndHoldBeyondThem) {
    const std::vector<Curve::Key> keys{{1, 10}, {3, 20}};
    EXPECT_EQ(Curve(keys, Curve::Shape::Linear).Evaluate(1.5f), 12.5f);
    // A quarter of the way, smoothed as t * t * (3 - 2t), is 0.15625, so 10 grows by 1.5625.
    EXPECT_EQ(Curve(keys, Curve::Shape::Smooth).Evaluate(1.5f), 11.5625f);
    EXPECT_EQ(Curve(keys, Curve::Shape::Stepped).Evaluate(2.9f), 10);
    EXPECT_EQ(Curve(keys, Curve::Shape::Linear).Evaluate(0), 10);
    EXPECT_EQ(Curve(keys, Curve::Shape::Linear).Evaluate(9), 20);
}

TEST(Math, RandomIntegersCoverTheirRangeAndExcludeItsEnd) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Int(-2, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(random.Int(5, 5), 5);
}

} // namespace
} // namespace scrimo
