/*
 * Taps plates that hold right or wrong items and follows the score on the progress bar up to the
 * win, then checks where an item lies that is used again at once.
 */
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

namespace {

Ref<Object> plateWith(bool food) {
    for (const Ref<Object>& plate : Scene::findByName("PLATES")->children())
        if ((plate->child(0)->tag() == "ITEM") == food)
            return plate;
    return nullptr;
}

TEST(PickOne, ARoundTakesOnePickAndTenMoreRightThanWrongWin) {
    const auto game = startLevel("picnic-plates");
    const auto score = Scene::findByName("PROGRESS")->get<ProgressBar>();
    // A wrong pick takes one point off but never goes below 0, as the first entry shows.
    std::vector<std::pair<bool, int>> picks{{false, 0}, {true, 1}, {true, 2}, {false, 1}};
    for (int count = 2; count <= 10; ++count)
        picks.emplace_back(true, count);
    for (const auto& [food, count] : picks) {
        runFor(1.2);
        ASSERT_TRUE(game->isPlaying());
        Hand().tap(plateWith(food));
        // Falls in the same round as the tap before, so it must not add a point.
        Hand().tap(plateWith(true));
        EXPECT_EQ(score->GetCount(), count);
    }
    Hand().awaitCard("MENU-WIN");
}

TEST(PickOne, AnItemThatIsStillRisingLiesStillInItsNextCell) {
    // The container holds a single item, so the one just picked must serve the next round too.
    startLevel("picnic-plates", R"(
components: {GameSelectFrom: {onCorrectAudio: effects/tick, itemsCorrectContainer: ONLY}}
children: [{name: ONLY, children: [{tag: ITEM, sprite: props/pear}]}])");
    Hand().tap(plateWith(true));
    runFor(1.2);
    EXPECT_THAT(Scene::findByTag("ITEM")->localPosition(), isNear({0, 0, -1}));
}

} // namespace
