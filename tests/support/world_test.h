#pragma once

#include "engine/scene/component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace scrimo {

/// A test with an empty world of its own, which prints only errors.
class WorldTest : public testing::Test {
protected:
    WorldTest() { world.log.printFrom = LogLevel::Error; }

    std::vector<std::string> Errors() const { return world.log.Lines(LogLevel::Error); }

    World world;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 0, 0)))`
inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        fmt::format("distance from ({}, {}, {})", expected.x, expected.y, expected.z),
        [expected](Vec3 actual) { return Distance(actual, expected); }, testing::Le(tolerance));
}

} // namespace scrimo

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

} // namespace glm
