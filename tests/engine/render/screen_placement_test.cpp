#include "engine/base/random.h"
#include "engine/render/screen_placement.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

// A placement worked out from the camera's matrix and the object's must be the one that their whole
// product gives, to the last bit: a corner that moved by a rounding would seam two neighbours.
TEST(ScreenPlacement, FromTwoMatricesIsThatOfTheirProductToTheLastBit) {
    RandomStream random(11);
    const auto any = [&](float reach) { return random.real(-reach, reach); };
    // A camera that is turned too, so that every sum has four terms whose order tells.
    const Mat4 worldToScreen = glm::translate(Mat4(1), Vec3(683, 384, 0.5f)) *
                               glm::mat4_cast(glm::normalize(Quat(0.9f, 0.1f, -0.2f, 0.3f))) *
                               glm::scale(Mat4(1), Vec3(1.37f, 1.37f, -0.001f));
    for (int round = 0; round < 200; ++round) {
        const Quat turn = glm::normalize(Quat(any(1), any(1), any(1), any(1)));
        const Mat4 toWorld = glm::translate(Mat4(1), Vec3(any(900), any(500), any(90))) *
                             glm::mat4_cast(turn) * glm::scale(Mat4(1), Vec3(any(3), any(3), any(3)));
        const ScreenPlacement apart(worldToScreen, toWorld), whole(worldToScreen * toWorld);
        ASSERT_EQ(apart, whole) << "round " << round;
        const Vec3 point(any(64), any(64), any(4));
        const Vec2 expected(worldToScreen * toWorld * glm::vec4(point, 1));
        EXPECT_NEAR(apart(point).x, expected.x, 1e-2f);
        EXPECT_NEAR(apart(point).y, expected.y, 1e-2f);
    }
}
