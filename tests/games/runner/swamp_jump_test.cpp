#include "games/runner/swamp_jump.h"

#include "core/touch_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"
#include "services/ads/banner.h"

namespace {

/// The controller at its defaults but for `fields`, with paths of one kind of cell, and the far shore
/// made of `shore`.
void addSwamp(std::string_view cell, std::string_view fields = "", std::string_view shore = "children: []") {
    addResource(Resources::Kind::scene, "bog",
                fmt::format(R"(
components:
  GameSwampJump: {{ownLevel: {{id: bog}}, itemsProtos: [cell], itemsProperties: [[0, 1, -1]], {}}}
children:
  - {{name: JUMPER}}
  - {{name: FINISH, {}}}
  - {{name: cell, active: false, {}}}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}}
  - {{template: controls/arrow-left}}
  - {{template: controls/arrow-right}})",
                            fields, shore, cell));
}

/// With two columns the only path zigzags, starting to the left.
void startZigzag(std::string_view cell, std::string_view fields = "",
                 std::string_view shore = "children: []") {
    addSwamp(cell, fmt::format("NX: 2, {}", fields), shore);
    startLevel("bog");
}

void hop(Key key) {
    Hand().key(key);
    runFor(0.52);
}

float hopsMade() {
    return Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount();
}

TEST(SwampJump, SizesItsFieldEasesAndCountsNoHopBeforeTheStart) {
    loseBefore("bog", 2);
    addSwamp("tag: ITEM");
    const auto swamp = openLevel("bog").as<GameSwampJump>();
    EXPECT_EQ(swamp->NX, 7);
    EXPECT_EQ(swamp->NY, 8);
    EXPECT_EQ(swamp->gameStepsMax, 75);
    EXPECT_EQ(gaugeText(), "5");
    Scene::findByName("button-left")->get<TouchObject>()->onTouchActionExtern();
    EXPECT_EQ(hopsMade(), 0);
}

/// The alphas of the cells, by their heights on the screen.
std::multimap<float, float> cellAlphas() {
    std::multimap<float, float> alphas;
    for (const Ref<Object>& child : Game::currGame->object().children())
        if (child->name().starts_with("cell-"))
            alphas.emplace(child->position().y, child->get<MeshRenderer>()->alpha());
    return alphas;
}

TEST(SwampJump, RowsShowOnlyBetweenTheHudAndTheBottomEdge) {
    startZigzag("tag: ITEM, sprite: effects/ripple", "NY: 10"); // Three rows are kept below the jumper.
    for (const auto& [y, alpha] : cellAlphas()) // Rows lie 150 apart; the HUD takes the top 140 of 384.
        EXPECT_EQ(alpha, y < 244 ? 1 : 0) << "at " << y;
    hop(Key::left);
    EXPECT_LT(cellAlphas().find(150)->second, 0.1f) << "it shows only once it is out from under the HUD";
    runFor(0.5);
    const auto alphas = cellAlphas();
    ASSERT_EQ(alphas.count(150), 1);
    EXPECT_EQ(alphas.find(150)->second, 1) << "the row that was under the HUD has come into sight";
    EXPECT_EQ(alphas.find(300)->second, 0);
    for (const Key key : {Key::right, Key::left})
        hop(key);
    const auto later = cellAlphas();
    ASSERT_EQ(later.count(-300), 1);
    EXPECT_EQ(later.find(-300)->second, 1);
    EXPECT_EQ(later.begin()->first, -450);
    EXPECT_EQ(later.begin()->second, 0) << "the row that has left the screen below is gone from sight";
}

struct TallBanner : BANNER {
    TallBanner() { bannerH = 90; } // Pixels, and units at 1024x768.
    bool isBannerAvailable() override { return true; }
};

TEST(SwampJump, WhileTheBannerShowsRowsLeaveSightAtItsTop) {
    startZigzag("tag: ITEM, sprite: effects/ripple", "NY: 10");
    BANNER::providers.emplace().push_back(Game::currGame->object().add<TallBanner>());
    for (const Key key : {Key::left, Key::right, Key::left})
        hop(key);
    const auto alphas = cellAlphas(); // The banner's top is at -294.
    ASSERT_EQ(alphas.count(-150), 1);
    EXPECT_EQ(alphas.find(-150)->second, 1);
    ASSERT_EQ(alphas.count(-300), 1);
    EXPECT_EQ(alphas.find(-300)->second, 0) << "a quarter of it or more is under the banner";
}

TEST(SwampJump, AFallThrowsTheJumperOnUncountedAndTheLastHopWinsAnywhere) {
    startZigzag("tag: ITEM", "gameStepsMax: 6");
    hop(Key::right); // Off the field.
    runFor(0.52);
    EXPECT_EQ(gaugeText(), "2");
    EXPECT_EQ(hopsMade(), 1);
    EXPECT_NEAR(Scene::findByName("JUMPER")->position().x, 0, 0.1f);
    for (const Key key : {Key::left, Key::right, Key::left, Key::right, Key::right})
        hop(key);
    EXPECT_FALSE(Game::currGame->isPlaying());
    EXPECT_EQ(Game::currGame->currStars(), 2);
    EXPECT_NEAR(Scene::findByName("FINISH")->position().y, -4 * 150, 0.1f);
}

TEST(SwampJump, OneWhoWaitsOnTheShoreShowsOnlyWhenWhollyClearOfTheHud) {
    // A picture 120 tall, its middle 250 above the shore, which comes down by a row at each of the
    // last four hops.
    startZigzag("tag: ITEM", "gameStepsMax: 6",
                "children: [{name: friend, sprite: interface/heart-full, position: [0, 250], scale: 2}]");
    const auto alpha = [] { return Scene::findByName("friend")->get<MeshRenderer>()->alpha(); };
    EXPECT_EQ(alpha(), 0) << "its top, at 310, lies under the HUD";
    for (const Key key : {Key::left, Key::right})
        hop(key);
    hop(Key::left); // The shore's first row: the top comes down to 160.
    EXPECT_LT(alpha(), 0.1f) << "it waits until it has come to rest";
    runFor(0.5);
    EXPECT_EQ(alpha(), 1);
}

TEST(SwampJump, TheCellsThatTheShoreComesOverSinkUnderIt) {
    // The shore comes down to the jumper's row, its lower edge 29 below that; the last row, which
    // the last hop leaves, lies under it, and the row before in front of its edge.
    startZigzag("tag: ITEM, sprite: effects/ripple", "gameStepsMax: 6",
                "position: [0, 600], sprite: interface/bar-frame");
    for (const Key key : {Key::left, Key::right, Key::left, Key::right, Key::left, Key::right})
        hop(key);
    runFor(0.5);
    const auto alphas = cellAlphas();
    ASSERT_EQ(alphas.count(0), 1);
    EXPECT_EQ(alphas.find(0)->second, 0);
    ASSERT_EQ(alphas.count(-150), 1);
    EXPECT_EQ(alphas.find(-150)->second, 1);
}

TEST(SwampJump, FallsInTheLastRowsCostNothingMoreOnTheShore) {
    startZigzag("tag: ITEM", "gameStepsMax: 6");
    hop(Key::left);
    hop(Key::right);
    for (int fall = 0; fall < 2; ++fall) { // Off the field, and thrown on to the next row.
        hop(Key::right);
        runFor(0.52);
    }
    EXPECT_EQ(gaugeText(), "1");
    const auto shore = Scene::findByName("FINISH");
    EXPECT_NEAR(shore->position().y, -4 * 150, 0.1f) << "it has come as far as the jumper";
    hop(Key::left); // Past the paths, which the falls have brought a hop early.
    EXPECT_EQ(gaugeText(), "1");
    EXPECT_TRUE(Game::currGame->isPlaying());
    hop(Key::right);
    EXPECT_FALSE(Game::currGame->isPlaying());
    EXPECT_EQ(Game::currGame->currStars(), 1);
    EXPECT_NEAR(shore->position().y, -4 * 150, 0.1f);
}

TEST(SwampJump, WithNoCellAheadTheJumperStaysWhereItFell) {
    startZigzag("tag: Untagged");
    hop(Key::right);
    runFor(2);
    EXPECT_EQ(gaugeText(), "2");
    EXPECT_NEAR(Scene::findByName("JUMPER")->position().x, 150, 0.1f);
}

TEST(SwampJump, APadSinksUnderWhoeverLingers) {
    startZigzag("tag: ITEM, components: {AnimatedSprite: {lastCader: 5, caderDelay: 0.2}}");
    hop(Key::left);
    runFor(0.8);
    EXPECT_EQ(gaugeText(), "3");
    runFor(0.2);
    EXPECT_EQ(gaugeText(), "2");
}

TEST(SwampJump, AVolcanoThrowsTheJumperOffAsItErupts) {
    startZigzag("components: {GameSwampJump_Volcano: {timeFireOff: 5}}, children: [{name: fire}]");
    hop(Key::left);
    EXPECT_EQ(gaugeText(), "3");
    ASSERT_TRUE(runUntil([] { return bool(Scene::findByName("fire")); }, 5));
    EXPECT_EQ(gaugeText(), "2");
}

TEST(SwampJump, ABridgeIsTestedOnlyOnLanding) {
    startZigzag("components: {GameSwampJump_Bridge: }, children: [{name: item}]");
    ASSERT_TRUE(runUntil([] { return !Scene::findByName("item"); }));
    ASSERT_TRUE(runUntil([] { return bool(Scene::findByName("item")); }));
    hop(Key::left);
    runFor(0.6);
    EXPECT_EQ(gaugeText(), "3");
    EXPECT_FALSE(Scene::findByName("item"));
}

} // namespace
