/*
 * Checks how objects are placed, scaled and turned in relation to the screen, a banner, a target
 * or a parent. The screen is 768 units high whatever its pixels, and its width in units follows
 * from the aspect ratio, so 1024x768 has its edges at 512 and 384 from the centre. A test changes
 * the headless screen or a transform, runs frames so that the components can react, and then
 * compares world positions and scales.
 */
#include "core/behaviour_fixture.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/picture.h"
#include "services/ads/banner.h"

#include <numbers>

namespace {

using Layout = BehaviourFixture;

// The height is in pixels, so the room it takes in units depends on the size of the screen.
struct TallBanner : BANNER {
    TallBanner() { bannerH = 90; }
    bool isBannerAvailable() override { return true; }
};

TEST_F(Layout, AnchorsKeepToTheEdgesAndAboveTheBanner) {
    const auto once = place("{position: [0, 30], components: {ObjectOnSide: {alignX: RIGHT}}}");
    const auto upper = placeWith("ObjectUpperBanner: {}");
    const auto control = place("template: controls/arrow-left");
    const auto above = place("template: controls/arrow-up");
    EXPECT_THAT(upper->position(), isNear({0, -384, 0}));
    EXPECT_THAT(control->position(), isNear({-422, -264, -300}));

    // 90 pixels are 45 units here, short of the room left below the controls.
    Headless::get().resize(3584, 1536);
    BANNER::providers.emplace().push_back(level->add<TallBanner>());
    runFrames();
    // This object was aligned once and keeps x = 512, although the right edge is now at 896. The
    // control keeps its 90 units from the left edge instead: -512 + 90 before, -896 + 90 now.
    EXPECT_THAT(once->position(), isNear({512, 30, 0}));
    EXPECT_THAT(upper->position(), isNear({0, -339, 0}));
    EXPECT_THAT(control->position(), isNear({-806, -264, -300}));

    // 90 units: the controls rise together until the lowest clears the banner, and no further.
    Headless::get().resize(1024, 768);
    runFrames();
    const float lowest = shownBox(*control)->y;
    EXPECT_NEAR(lowest, -384 + 90, 0.5f);
    // The control had some room below it already, so it rises by less than the banner's height.
    EXPECT_LT(control->position().y, -264 + 90);
    EXPECT_NEAR(above->position().y - control->position().y, 140, 0.01f) << "a column keeps its spacing";
}

TEST_F(Layout, ThingsAreFittedToAWideScreen) {
    Headless::get().resize(1536, 768);
    // The screen is 1.5 times as wide as 1024 and just as high. Fitting both axes in proportion
    // takes the smaller factor, 1; leaving out y lets the width decide for both.
    EXPECT_THAT(placeWith("ObjectFitToScreen: {}")->localScale(), isNear({1.5, 1, 1}));
    EXPECT_THAT(placeWith("ObjectFitToScreen: {proportional: true}")->localScale(), isNear({1, 1, 1}));
    EXPECT_THAT(placeWith("ObjectFitToScreen: {proportional: true, fitY: false}")->localScale(),
                isNear({1.5, 1.5, 1}));
    // With a picture the target is the screen's own width: 9 units are stretched to 1536, while
    // the height stays 9 because the fit is not proportional.
    EXPECT_THAT(pictureBounds(*placeWith("Sprite2D: {size: [9, 9]}, ObjectFitToScreen: {fitY: false}"))->size,
                isNear({1536, 9, 0}));
}

TEST_F(Layout, WhatLeavesTheScreenComesBackOnTheOtherSide) {
    // The margins of 50 put the limits at 562 and 434. x is on its limit and wraps to 5 units
    // inside the opposite one, -562 + 5 = -557. y at -433 is just within its limit and stays.
    const auto cloud = place("{position: [562, -433], components: {ObjectOnScreen: {dx: 50, dy: 50}}}");
    runFrames();
    EXPECT_THAT(cloud->position(), isNear({-557, -433, 0}));
}

// Beyond 112 the expected figures fit 212 - 100 * exp(-(x - 112) / 100): at 212 that leaves 100 /
// e to go, and at 5000 practically nothing. Only the child picture is held back, because the game
// reads the runner's own position.
TEST_F(Layout, ARunnerFarAheadIsDrawnShortOfTheRightEdge) {
    const auto runner =
        place("children: [{name: picture, components: {KeptInSight: {clearance: 300, easing: 100}}}]");
    const auto drawnAt = [&](float x) {
        runner->setX(x);
        runFrames();
        return runner->find("picture")->position().x;
    };
    // 512 to the right edge, so it never passes 212; it begins to lag at 112.
    for (const auto& [x, drawn] : std::vector<std::pair<float, float>>{
             {-400, -400}, {112, 112}, {212, 212 - 100 / std::numbers::e}, {5000, 212}})
        EXPECT_NEAR(drawnAt(x), drawn, 0.01) << x;
    const float nearer = drawnAt(250);
    EXPECT_GT(drawnAt(300), nearer + 5) << "it still shows the gap changing";
    EXPECT_EQ(runner->position().x, 300) << "the game's place is left alone";

    // The right edge is now at 896, so the furthest place is 896 - 300 = 596.
    Headless::get().resize(1792, 768);
    EXPECT_NEAR(drawnAt(5000), 596, 0.01);
}

TEST_F(Layout, FollowersTrackTheirTargetAndRestWhenItIsGone) {
    const auto target = place("name: target");
    const auto follower =
        placeWith("MeshRenderer: {}, ObjectFollow: {objectName: target, moveRate: [0.5, 0, 0], "
                  "fadeRate: [0.001, 0.001, 0]}");
    const auto mapped =
        placeWith("ObjectFollowMatrix: {objectName: target, moveMatrix: [[0, 1, 0], [2, 0, 0]]}");
    const auto looker = placeWith("ObjectLookAt: {targetName: target, dist: 250}");
    const auto rope = placeWith("Sprite2D: {size: [100, 5]}, ObjectConnect2D: {objTargetName: target}");
    target->setPosition({300, -400, 0});
    // The second round runs after the target has been deleted and expects the same results, so
    // nobody may fall back to the origin or go on reading the target.
    for (int round = 0; round < 2; ++round) {
        runFrames();
        EXPECT_THAT(follower->position(), isNear({150, 0, 0}));
        // The target has moved (300, -400), which the rates turn into (0.3, 0.4), of length 0.5.
        // That much is taken off the full alpha.
        EXPECT_NEAR(ObjBase::GetAlpha(follower), 0.5, 0.001);
        // Each row of the matrix gives one coordinate: x = 1 * -400 and y = 2 * 300.
        EXPECT_THAT(mapped->position(), isNear({-400, 600, 0}));
        EXPECT_THAT(looker->toWorld({250, 0, 0}), isNear({300, -400, 0}));
        EXPECT_THAT(rope->toWorld({100, 0, 0}), isNear({300, -400, 0}));
        ObjBase::Delete(target);
    }
}

TEST_F(Layout, AMessageHangsAnObjectBelowAnotherWhereItRightsItself) {
    const auto lantern = place(R"(
        position: [10, 0]
        components: {ObjectConnectTo: {messageToConnect: HANG, connectToName: pole}, ObjectCompensator: {}})");
    const auto pole = place("{name: pole, position: [50, 0]}");
    send("HANG");
    EXPECT_EQ(lantern->parent(), pole);
    // Changing the parent keeps the world position; if the local one were kept, the lantern would
    // jump to 60.
    EXPECT_THAT(lantern->position(), isNear({10, 0, 0}));
    pole->setLocalAngle(10);
    runFor(2);
    EXPECT_NEAR(toEuler(lantern->rotation()).z, 10 * std::exp(-1), 1);
}

TEST_F(Layout, ARiderKeepsItsSizeOnAGrowingParentAndShrinksOnlyWithOneAlmostGone) {
    const auto heap = place(R"(
        scale: 0.1
        children: [{name: mole, position: [0, 100], scale: 0.8, components: {KeptSize: {leastParentScale: 0.05}}}])");
    const auto mole = heap->find("mole");
    runFrames();
    EXPECT_THAT(mole->worldScale(), isNear({0.8, 0.8, 0.8}));
    EXPECT_THAT(mole->position(), isNear({0, 10, 0})) << "it rides the parent's top";
    heap->setLocalScale({0.5, 1, 1});
    runFrames();
    EXPECT_THAT(mole->worldScale(), isNear({0.8, 0.8, 0.8}));
    heap->setLocalScale(Vec3(0.01f));
    runFrames();
    // Below the least parent scale the size shrinks in proportion: 0.8 * 0.01 / 0.05 = 0.16.
    EXPECT_THAT(mole->worldScale(), isNear({0.16, 0.16, 0.16}));
}

} // namespace
