#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Slerp, TurnsTheDirectionAndTakesTheLengthLinearly) {
    struct Case {
        Vec3 from, to;
        float t;
        Vec3 expected;
    };
    const float half = std::sqrt(0.5f);
    for (const Case& c : {
             Case{{1, 0, 0}, {0, 2, 0}, 0.5f, Vec3(half, half, 0) * 1.5f}, // a quarter turn, halfway
             Case{{2, 0, 0}, {4, 0, 0}, 0.25f, {2.5f, 0, 0}},              // one direction: the length alone
             Case{{1, 1, 1}, {1.15f, 1.15f, 1.15f}, 0.5f, {1.075f, 1.075f, 1.075f}},
             Case{{0, 0, 0}, {2, 2, 2}, 0.5f, {1, 1, 1}},           // a growth from nothing
             Case{{2, 2, 2}, {0, 0, 0}, 0.25f, {1.5f, 1.5f, 1.5f}}, // a shrink to nothing
             Case{{1, 0, 0}, {0, 1, 0}, -3, {1, 0, 0}},             // t is kept to 0..1
             Case{{1, 0, 0}, {0, 1, 0}, 7, {0, 1, 0}},
         }) {
        SCOPED_TRACE(c.t);
        ExpectNear(Vec3::Slerp(c.from, c.to, c.t), c.expected);
    }
}

TEST(Slerp, OppositeEndsTurnThroughAPlaneAndKeepTheLength) {
    const Vec3 middle = Vec3::Slerp({0, 0, 3}, {0, 0, -3}, 0.5f);
    EXPECT_NEAR(middle.Length(), 3, 1e-4f);
    EXPECT_NEAR(middle.z, 0, 1e-4f);
}

TEST(Slerp, TenStepsOfATenthCountedInFloatLandOnTheEnd) {
    // As games count them: t grows by 0.1 while it is below 1, and the tenth passes 1 in single precision.
    const Vec3 from = {3, -1, 2}, to = {-2, 4, 0.5f};
    Vec3 at = from;
    int steps = 0;
    for (float t = 0; t < 1;) {
        t += 0.1f;
        at = Vec3::Slerp(at, to, t);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(at.x, to.x);
    EXPECT_EQ(at.y, to.y);
    EXPECT_EQ(at.z, to.z);
}

}
}
