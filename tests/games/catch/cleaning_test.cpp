/*
 * Rubs two stacked spots in GameCleaner and reads their alpha and the progress bar. A spot fades
 * with the distance rubbed, and the finger reaches the lower one when the upper is clean.
 */
#include "core/touch_object.h"
#include "games/bare_level.h"
#include "games/catch/cleaning.h"

namespace {

/// Two spots of 300 by 250, the one on top of the other.
Ref<Object> startCleaning(std::string_view fields) {
    startBareLevel("GameCleaner", fmt::format("itemsContainerName: SPOTS, {}", fields), R"(
  - name: SPOTS
    children:
      - {name: top, sprite: muddy-map/blob, position: [0, 0, 10], children: [{name: leaf, sprite: props/leaf}]}
      - {name: beneath, sprite: muddy-map/blob, position: [0, 0, 20]})");
    return Scene::findByName("top");
}

void rub(float pixels) {
    // The finger goes out and back, so rub(150) moves 75 pixels each way, and getRate converts
    // them to units of the scene.
    const float half = pixels * TouchObject::getRate() / 2;
    dragThrough({{0, 0}, {half, 0}, {0, 0}});
}

TEST(Cleaning, ASpotFadesOverItsOwnLengthAndThenLetsTheFingerThrough) {
    const auto spot = startCleaning("finishAlpha: 0.2");
    rub(150);
    // 150 is half the spot's length of 300, so the alpha is halfway from 1 to 0.2.
    EXPECT_NEAR(ObjBase::GetAlpha(spot), 0.6, 0.01);
    EXPECT_NEAR(ObjBase::GetAlpha(spot->find("leaf")), 0.6, 0.01);
    rub(140);
    EXPECT_EQ(countOfBar(), 0);
    // 290 pixels were not enough; these 20 make 310.
    rub(20);
    EXPECT_EQ(countOfBar(), 1);
    EXPECT_EQ(ObjBase::GetAlpha(spot), 0);
    rub(160);
    rub(160);
    EXPECT_EQ(starsOfBareLevel(), 1);
}

TEST(Cleaning, ReleasedChildrenStayInSightUntilTheyFloatAway) {
    const auto leaf = startCleaning("releaseChildrenHeight: 120")->find("leaf");
    rub(160);
    EXPECT_EQ(ObjBase::GetAlpha(leaf), 1);
    rub(160);
    runFor(0.5);
    EXPECT_EQ(ObjBase::GetAlpha(leaf), 0);
    EXPECT_THAT(leaf->position(), isNear({0, 120, 0}));
}

TEST(Cleaning, ASpotThatIsCleanBeforeItsFullLengthCountsOnceUnlessItIsReset) {
    startCleaning("finishAlpha: 1");
    // Moved out of the finger's way, or the second rub would clean this spot and count it.
    Scene::findByName("beneath")->setX(400);
    rub(40);
    rub(40);
    EXPECT_EQ(countOfBar(), 1);

    Scene::findByName("top")->get<GameCleaner_Item>()->Reset();
    rub(40);
    EXPECT_EQ(countOfBar(), 2);
}

} // namespace
