/*
 * Checks a camera's conversions between screen and world, and which camera counts as the main and
 * the current one. The camera stands away from the origin and the screen is resized, so a
 * forgotten offset or scale shows up in the numbers.
 */
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "support/stage.h"

TEST(Camera, ConvertsBothWaysAndFollowsTheScreen) {
    const auto camera = build("{position: [100, 0, -500], components: {Camera: {}}}")->get<Camera>();
    EXPECT_THAT(camera->screenToWorld({0, 0}), isNear({-412, -384, -500}));

    Headless::get().resize(3584, 1536);
    // The view stays 768 units high, so 1536 pixels make 2 a unit and the width follows as 3584 /
    // 2. A point 10 units right of the camera is then 20 pixels right of the middle: 1792 + 20 =
    // 1812. The third number is the depth, counted from the camera at z = -500.
    EXPECT_THAT(camera->viewSize(), isNear2({1792, 768}));
    EXPECT_THAT(camera->worldToScreen({110, 384, 0}), isNear({1812, 1536, 500}));
    EXPECT_THAT(camera->worldToViewport({100, -384, 0}), isNear({0.5, 0, 500}));

    camera->object().setLocalAngle(90);
    // Turned by 90, the camera's right is the world's up, so the same 20 pixels now lead 10 units
    // up.
    EXPECT_THAT(camera->screenToWorld({1812, 768}, 20), isNear({100, 10, -480}));
    EXPECT_THAT(camera->worldToScreen({100, 10, -480}), isNear({1812, 768, 20}));
    EXPECT_THAT(camera->rayThrough({1812, 768}).origin, isNear({100, 10, -500}));
    EXPECT_THAT(camera->rayThrough({1812, 768}).direction, isNear({0, 0, 1}));
}

TEST(Camera, TheMainOneIsTaggedAndRunning) {
    const auto plain = build("{components: {Camera: {}}}");
    const auto tagged = build("{tag: MainCamera, components: {Camera: {}}}");
    EXPECT_EQ(Camera::main(), tagged->get<Camera>());
    EXPECT_EQ(Camera::current(), tagged->get<Camera>());

    tagged->setActive(false);
    EXPECT_FALSE(Camera::main());
    // Without a main camera another running one stands in, but an inactive one does not, tagged or
    // otherwise.
    EXPECT_EQ(Camera::current(), plain->get<Camera>());
    plain->destroy();
    EXPECT_FALSE(Camera::current());
}
