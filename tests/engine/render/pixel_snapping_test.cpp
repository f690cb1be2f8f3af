/*
 * Feeds matrices of known scale and turn to the two checks, magnified and upright, and compares
 * each answer.
 */
#include "engine/render/pixel_snapping.h"

#include <gmock/gmock.h>

TEST(PixelSnapping, APictureIsMagnifiedWhereNoPixelSpansMoreThanOneAndAHalfTexels) {
    // Pixels for a step of a texel across the texture and one up it.
    const auto turned = [](float degrees, Vec2 scale) {
        const float angle = glm::radians(degrees);
        // glm takes columns first, so a texel across goes to (cos, sin). At 90 degrees that is
        // straight up the screen, hence not upright.
        const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        return turn * glm::mat2(scale.x, 0, 0, scale.y);
    };
    struct Case {
        glm::mat2 perTexel;
        bool magnified, upright;
        const char* what;
    };
    // The border lies between 1.39 and 1.41 texels to a pixel, and one direction beyond it is
    // enough: tripled across does not make up for 1.41 up.
    for (const Case& test : {
             Case{turned(0, {1, 1}), true, true, "at its own size"},
             Case{turned(0, {-1, 1}), true, true, "mirrored"},
             Case{turned(0, {1 / 1.39f, 3}), true, true, "a pixel spans 1.39 texels across"},
             Case{turned(0, {3, 1 / 1.41f}), false, true, "and 1.41 up"},
             Case{turned(30, {1 / 1.39f, 1 / 1.39f}), true, false, "turned"},
             Case{turned(30, {1, 1 / 1.41f}), false, false, "turned, and shrunk one way"},
             Case{turned(90, {1, 1}), true, false, "on its side"},
         }) {
        EXPECT_EQ(isMagnified(test.perTexel), test.magnified) << test.what;
        EXPECT_EQ(isUpright(test.perTexel), test.upright) << test.what;
    }
}
