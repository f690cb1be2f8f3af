/*
 * Runs a trunk of numbered segments past a walker and checks how its branches are counted, marked
 * by taps, cut and turned into stars. startTrunk() registers the scene, starts the level and
 * returns the controller, so a test varies only the extra fields. The tests find branches by tag,
 * tap them and let time run, since a tap only marks a branch and the cut comes when it reaches the
 * walker.
 */
#include "core/account.h"
#include "engine/scene/scene.h"
#include "games/puzzle/branch_cutting.h"
#include "playing/levels.h"

#include <set>

namespace {

/// Segments of 400 with two branches, and the controller at its defaults but for `fields`.
Ref<GameCutBranches> startTrunk(std::string_view fields = "") {
    // Literal braces are doubled because fmt::format reads the text; the one plain {} takes
    // `fields`. When that is empty it leaves a trailing comma, which a YAML flow mapping allows.
    addResource(Resources::Kind::scene, "trunk",
                fmt::format(R"(
components:
  GameCutBranches: {{ownLevel: {{id: trunk}}, treeSegName: segment, treeSegDist: [-400, 0, 0], targetProto: logging/ribbon, {}}}
children:
  - name: segment
    position: [300, 0]
    children:
      - {{template: logging/branch, position: [100, 100]}}
      - {{template: logging/branch, position: [-100, -200]}}
  - {{name: walker, position: [300, 0], components: {{ClipPlayer: {{clip: friends/move}}}}}}
  - {{name: cutter, components: {{ClipPlayer: {{clip: logging/snip, playOnStart: false}}}}}}
  - {{name: PROGRESS-LEN, template: bars/slider}})",
                            fields));
    return startLevel("trunk").as<GameCutBranches>();
}

/// The one that is furthest along comes first.
std::vector<Ref<Object>> branches() {
    return Scene::findAllByTag("BRANCH");
}

TEST(BranchCutting, BranchesGrowInNumberAndSetTheStarCounts) {
    const auto game = startTrunk();
    for (const auto& [segment, count] : {std::pair{0, 0}, {1, 1}, {37, 1}, {38, 2}, {50, 2}, {51, 0}})
        EXPECT_EQ(game->getBranchesCount(segment), count) << segment;
    EXPECT_EQ(game->getGoldCount(), 61);
    EXPECT_EQ(game->getSilverCount(), 55);
    EXPECT_EQ(game->getCooperCount(), 46);
}

/// Sixteen segments count 19 branches, so that cuts of 19, 18 and 15 give three, two and one stars. The
/// trunk shows one more, from the segment beyond them, that reaches the walker in time.
struct BranchesCut : testing::TestWithParam<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(BranchCutting, BranchesCut,
                         testing::Values(std::pair{19, 3}, std::pair{18, 2}, std::pair{17, 1},
                                         std::pair{15, 1}, std::pair{14, 0}));

TEST_P(BranchesCut, GiveTheStarsOfTheirShare) {
    const auto [cuts, stars] = GetParam();
    const auto game = startTrunk("treeSegCountMax: 16, speedMax: [100, 0]");
    ASSERT_EQ(std::tuple(game->getGoldCount(), game->getSilverCount(), game->getCooperCount()),
              std::tuple(19, 18, 15));
    const float walkerX = Scene::findByName("walker")->position().x;
    // With 20 branches to come, 17 cuts mean that the first 3 are spared and the later ones are
    // tapped.
    const int leftUncut = 20 - cuts; // Of the first that come.
    std::set<int> seen, uncut;
    while (game->isPlaying()) {
        for (const Ref<Object>& branch : branches()) {
            const bool coming = branch->isActiveInTree() && branch->position().x < walkerX - 100;
            // insert() must run before the size is read: its `second` is true just once for a
            // branch, and the size then includes that branch, so with leftUncut at 3 the third is
            // spared and the fourth is not.
            if (coming && seen.insert(branch->id()).second && std::ssize(seen) <= leftUncut)
                uncut.insert(branch->id());
            if (coming && branch->childCount() == 0 && !uncut.contains(branch->id()))
                Hand().tap(branch); // Again until its mark shows.
        }
        runFor(0.1);
    }
    EXPECT_EQ(gaugeText(), std::to_string(cuts));
    EXPECT_EQ(ACCOUNT::GetStars("trunk"), stars);
    EXPECT_EQ(Game::failsInRow(), stars == 0 ? 1 : 0);
}

TEST(BranchCutting, TheTrunkSpeedsUpFromOneHundredToTwoHundredInFiftySteps) {
    const auto game = startTrunk();
    const float start = game->now();
    runUntil([&] { return !game->isPlaying(); }, 200);
    float expected = 0;
    // The first segment takes 400 / 100 = 4 seconds and the fiftieth 400 / 198, about 2. The sum
    // is about 140, which stays below the limit of 200.
    for (int step = 0; step < 50; ++step)
        expected += 400 / (100 + 2.0f * step);
    EXPECT_NEAR(game->now() - start, expected, 1);
    Hand().awaitCard("MENU-FAIL");
}

TEST(BranchCutting, ANearerMarkGoesFirstAndEachBranchIsCutOnceAsItArrives) {
    startTrunk("treeSegCountMax: 2, speedMax: [100, 0]");
    const auto walker = Scene::findByName("walker");
    runFor(1);
    const auto near = branches()[0], far = branches()[1];
    // Though marked first, the farther branch waits at half alpha until the nearer one is cut. The
    // second taps add no further marks.
    Hand().tap(far);
    Hand().tap(near);
    Hand().tap(near);
    Hand().tap(far);
    EXPECT_EQ(near->childCount() + far->childCount(), 2);
    EXPECT_EQ(ObjBase::GetAlpha(far), 0.5f);

    runUntil([] { return gaugeText() == "1"; });
    EXPECT_LT(distanceXY(near->position(), walker->position()), 5);
    runFor(0.5);
    EXPECT_FALSE(near);
    EXPECT_EQ(gaugeText(), "1");
    EXPECT_EQ(ObjBase::GetAlpha(far), 1);
}

TEST(BranchCutting, ABranchThatHasPassedLosesItsMark) {
    startTrunk();
    const auto branch = branches()[0];
    // The walker stands at 300, so at 320 the branch has gone by and can no longer be marked.
    runUntil([&] { return branch->position().x > 320; });
    Hand().tap(branch);
    runFor(0.5);
    EXPECT_EQ(branch->childCount(), 0);
    EXPECT_EQ(gaugeText(), "0");
}

} // namespace
