/*
 * Drives walkers through mazes of linked vertices and checks four controllers: the plain maze,
 * deliveries, hunters and the crane. The Maze fixture writes the scene from a list of vertices,
 * starts it and keeps the level and the hand; startWalker() adds the skins that the first three
 * controllers are given. go() presses a key and waits for the walker to stop, so its result
 * measures a move, and the tests combine it with log counts, trace points, lives and stars.
 */
#include "core/account.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "games/puzzle/delivery_maze.h"
#include "playing/levels.h"

namespace {

using testing::ElementsAre;

constexpr auto skins = "skinGoRightProto: maze/timpo, skinGoUpProto: maze/timpo, skinGoDownProto: maze/timpo";
const std::vector<Vec2> row{{0, 0}, {200, 0}, {400, 0}, {600, 0}};

class Maze : public testing::Test {
protected:
    /// Vertices are numbered from 1. The controller is at its defaults but for `fields`.
    void start(std::string_view controller, std::string_view fields, const std::vector<Vec2>& vertices,
               std::string_view things = "") {
        std::string nodes;
        // The number runs on across the points, so the first becomes node-1, the vertex that a
        // link such as 1-2 refers to.
        for (int number = 1; const Vec2& point : vertices)
            nodes += fmt::format("{{name: node-{}, position: [{}, {}]}}, ", number++, point.x, point.y);
        addResource(Resources::Kind::scene, "maze",
                    fmt::format(R"(
components:
  {}: {{ownLevel: {{id: maze}}, tracePointProto: maze/trace-point, {}}}
children: [{{template: controls/arrows}}, {{template: bars/row}}, {{template: bars/hearts}},
           {{template: controls/action, components: {{ScreenAnchor: {{offset: [230, 120]}}}}}},
           {{name: nodes, children: [{}]}}, {}])",
                                controller, fields, nodes, things));
        level = startLevel("maze");
    }

    void startWalker(std::string_view controller, std::string_view fields, const std::vector<Vec2>& vertices,
                     std::string_view things = "") {
        start(controller, fmt::format("{}, {}", skins, fields), vertices, things);
    }

    /// Items at those x, numbered from 1.
    static std::string itemsAt(const std::vector<int>& places) {
        std::string items;
        for (int number = 1; const int x : places)
            items += fmt::format("{{name: item-{0}, position: [{1}, 0], components: {{ObjectInfo: {{}}}}}}, ",
                                 number++, x);
        return fmt::format("{{name: ITEMS, children: [{}]}}", items);
    }

    static Ref<Object> walker() { return Scene::findByName("WALKER"); }
    static bool won() { return ACCOUNT::GetStars("maze") > 0; }

    /// Presses a key, and returns the seconds until the walker stands again.
    float go(Key key) {
        const float began = level->now();
        hand.key(key);
        Vec3 before;
        // Stops as soon as a step leaves the position as it was. An ignored press therefore
        // returns almost at once, unless an earlier press still has the walker on its way: then it
        // is the rest of that move that gets timed.
        do {
            before = walker()->position();
            runFrames();
        } while (walker()->position() != before);
        return level->now() - began;
    }

    // A point counts if it is active, whatever its alpha, so a trace that has faded to 0 still
    // reports its places.
    std::vector<int> traceXs() const {
        std::vector<int> xs;
        for (const Ref<Object>& point : level->object().children())
            if (point->name().starts_with("trace-point-") && point->isActive())
                xs.push_back(roundHalfEven(point->position().x));
        return xs;
    }

    float traceAlpha() const { return ObjBase::GetAlpha(level->object().find("trace-point-0")); }

    Ref<Game> level;
    Hand hand;
};

TEST(MazeGraph, TakesTheFirstLinkWithin45DegreesAndRefusesBadLinks) {
    // Seen from the fork these lie at about 50, 40 and -10 degrees. The level one is nearest to
    // the asked direction, but the slanted one comes earlier in the list and is within 45.
    Node steep({100, 119, 0}), slanted({100, 84, 0}), level({100, -17, 0});
    const Node fork({}, Node::List{&steep, &slanted, &level});
    EXPECT_EQ(MazeGraph::getNodeTo(&fork, {1, 0}), &slanted);

    // No separator, a vertex that does not exist, and a name that is no number.
    for (const std::string link : {"12", "1-3", "1-x"}) {
        const auto scene = build("{children: [{name: node-1}, {name: node-2, position: [100, 0]}]}");
        EXPECT_ANY_THROW(MazeGraph().build(*scene, scene->children(), {link})) << link;
    }
}

TEST_F(Maze, TheWalkerShrinksAndSlowsWithHeightAndWinsAtTheHighestNumber) {
    // Hyphen, comma and space all work as separators in a link.
    startWalker("GameLabirinth", R"(linesNames: [1-2, "3,4", 3 2])",
                {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const float nearScale = walker()->localScale().y;
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(Scene::findByName("button-up")), 0.3f);
    EXPECT_NEAR(go(Key::right), 1, 0.1);
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(Scene::findByName("button-up")), 1);
    // At the bottom 100 units took one second; on the way up to half scale the same distance takes
    // two.
    EXPECT_NEAR(go(Key::up), 2, 0.1);
    EXPECT_FLOAT_EQ(walker()->localScale().y, nearScale / 2);
    EXPECT_FALSE(won());
    EXPECT_NEAR(go(Key::left), 2, 0.1);
    EXPECT_LT(walker()->vectorToWorld({1, 0, 0}).x, 0) << "mirrored";
    EXPECT_TRUE(won());
}

TEST_F(Maze, AFlatMazeHasNoDepthAndPressesOnTheWayAreIgnored) {
    startWalker("GameLabirinth", "linesNames: [1-2, 2-3, 3-4]", row);
    hand.key(Key::right);
    // The first press set off for 200, and 200 / 100 gives the 2 seconds. Had the second press
    // counted, the walker would have gone on to 400.
    EXPECT_NEAR(go(Key::right), 2, 0.1);
    EXPECT_THAT(walker()->position(), isNear({200, 0, 0}));
}

TEST_F(Maze, QueuedItemsAppearAndAreCollectedOnlyInTurn) {
    startWalker("GameLabirinth",
                "linesNames: [1-2, 2-3], itemsContainer: ITEMS, itemsRadius: 30, itemsQueue: true, "
                "itemsQueueHide: true",
                {row[0], row[1], row[2]}, itemsAt({300, 200}));
    const LogCapture log;
    const auto second = level->object().find("item-2");
    // Ends at 200 on item-2, while item-1 at 300 is 100 away and outside the radius of 30. The
    // next move passes over item-1, which brings out item-2, and so reaches the goal with one item
    // missing.
    go(Key::right);
    EXPECT_EQ(log.count("mission isn't complete!"), 1) << "out of turn";
    EXPECT_FALSE(second->isActive());
    go(Key::right);
    EXPECT_EQ(log.count("mission isn't complete!"), 2) << "at the goal too early";
    EXPECT_TRUE(second->isActive());
    go(Key::left);
    go(Key::right);
    EXPECT_TRUE(won());
}

TEST_F(Maze, DeliveriesTakeTheWishAmongItemsInReachAndLoseTheirTrace) {
    startWalker("GameLabirinthDelivery",
                "linesNames: [1-2], itemsContainer: ITEMS, itemsRadius: 20, onGiveItemAudio: effects/right",
                {{0, 0}, {95, 0}},
                itemsAt(std::vector(8, 95)) +
                    ", {name: TARGETS, children: [{children: [{name: cloud-text}]}]}");
    // The link of 95 is split in three, with points at 0, 31.7 and 63.3: the walker's end gets one
    // and the far end gets none.
    EXPECT_THAT(traceXs(), ElementsAre(0, 32, 63));
    // One entry for each of the eight items. A delivery takes away half of the full alpha, so from
    // the third item on the points are there but unseen.
    for (const float alpha : {1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) {
        const float waitBegan = level->now();
        ASSERT_TRUE(runUntil([] { return bool(Scene::findByName("cloud-text")); }));
        if (alpha < 1) {
            EXPECT_NEAR(level->now() - waitBegan,
                        level.as<GameLabirinthDelivery>()->onGiveItemAudio->length() + 1, 0.1);
        }
        EXPECT_FLOAT_EQ(traceAlpha(), alpha);
        go(Key::right);
        EXPECT_THAT(traceXs(), ElementsAre(95, 63, 32));
        EXPECT_FALSE(won());
        go(Key::left);
        EXPECT_THAT(traceXs(), testing::IsEmpty());
    }
    EXPECT_TRUE(won());
    EXPECT_TRUE(Scene::findByName("cloud-text")); // The last delivery leaves the target as it was.
}

// In a row of three the hunter can only start in the middle.
constexpr auto oneHunter = "linesNames: [1-2, 2-3], hunterProtos: [maze/moth]";

TEST_F(Maze, AHunterTurnsOnlyAtDeadEndsAndSparesAWalkerThatHasNotMoved) {
    startWalker("GameLabirinthHunters", oneHunter, {{0, 0}, {200, 0}, {400, 100}});
    const auto hunter = Scene::findByName("moth");
    const auto isHome = [&] { return glm::length(hunter->position()) < 1; };
    ASSERT_TRUE(runUntil(isHome));
    const float left = level->now();
    // Takes the hunter off its starting point, or the next wait would end at once.
    runFor(1);
    ASSERT_TRUE(runUntil(isHome));
    // The round trip passes the middle vertex twice, so a turn there would bring the hunter home
    // much sooner.
    EXPECT_NEAR(level->now() - left, 6, 0.15);
    EXPECT_EQ(gaugeText(), "3");
}

TEST_F(Maze, AHunterOverTheWalkerLetsItShowThrough) {
    startWalker("GameLabirinthHunters", oneHunter, {{0, 0}, {200, 0}, {400, 100}});
    const auto hunter = Scene::findByName("moth");
    const auto alpha = [&] { return hunter->find("trunk")->get<MeshRenderer>()->alpha(); };
    const auto distance = [&] { return glm::length(Vec2(hunter->position() - walker()->position())); };
    ASSERT_TRUE(runUntil([&] { return distance() < 40; }));
    runFor(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 0.35f);
    ASSERT_TRUE(runUntil([&] { return distance() > 150; }));
    runFor(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

// On a row the two must pass each other; the walker waits far away at its end.
TEST_F(Maze, OfTwoHuntersThatPassTheOneInFrontShowsTheOtherThrough) {
    startWalker("GameLabirinthHunters",
                "linesNames: [1-2, 2-3, 3-4, 4-5, 5-6], hunterProtos: [maze/moth, maze/moth]",
                {{0, 0}, {400, 0}, {600, 0}, {800, 0}, {1000, 0}, {1200, 0}});
    std::vector<Ref<Object>> moths;
    for (const Ref<Object>& child : level->object().children())
        if (child->name() == "moth")
            moths.push_back(child);
    ASSERT_EQ(moths.size(), 2u);
    const auto alpha = [&](int index) { return moths[index]->find("trunk")->get<MeshRenderer>()->alpha(); };
    const auto apart = [&] { return glm::length(Vec2(moths[0]->position() - moths[1]->position())); };
    ASSERT_TRUE(runUntil([&] { return apart() < 20; }, 60));
    runFor(0.2f);
    // A hunter over the walker is see-through as well, so the meeting must be far from the walker
    // at 0 to prove anything about the pair.
    ASSERT_GT(std::min(moths[0]->position().x, moths[1]->position().x), 250) << "over the walker too";
    // Of two as near, the later is drawn in front.
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0.35f);
    ASSERT_TRUE(runUntil([&] { return apart() > 150; }));
    runFor(0.2f);
    EXPECT_FLOAT_EQ(alpha(1), 1);
}

TEST_F(Maze, EachMeetingWithAHunterCostsOneLifeAndTheThirdLoses) {
    startWalker("GameLabirinthHunters", oneHunter, {{0, 0}, {400, 0}, {800, 0}});
    const auto hunter = Scene::findByName("moth");
    // Past 790 the hunter is about to turn at the far end, 800, and so comes back towards the
    // walker that now sets out.
    ASSERT_TRUE(runUntil([&] { return hunter->position().x > 790; }));
    go(Key::right); // They meet on the link, and from then on at the middle vertex.
    EXPECT_EQ(level->currStars(), 2);
    ASSERT_TRUE(runUntil([] { return gaugeText() == "1"; }));
    // One meeting must not be charged again while it lasts, so three seconds later the count still
    // stands.
    runFor(3);
    EXPECT_EQ(level->currStars(), 1);
    runFor(1.5);
    EXPECT_EQ(Game::failsInRow(), 1);
}

std::string craneThings(const std::string& items) {
    return items + ", {template: web/spider}, {name: SCHEME, template: bars/row}";
}

TEST_F(Maze, TheCraneCarriesToATargetFarAboveThePathsAndComesBack) {
    start("GameLabirinthCrane", "linesNames: [1-2, 1-3]", {{0, 0}, {200, 0}, {0, 100}},
          craneThings(itemsAt({0, 0, 200, 200})));
    const auto takeAndReturn = [&] {
        const Vec3 home = walker()->position();
        hand.tap("button-take");
        ASSERT_TRUE(runUntil([] { return walker()->position().y > 321; }, 10));
        EXPECT_NEAR(walker()->localScale().x, 0.5, 0.01);
        // A press during the carry must have no effect, since the walker is then awaited at
        // exactly the place it left.
        hand.key(Key::right);
        ASSERT_TRUE(runUntil([&] { return walker()->position() == home; }));
        runFrames(2);
    };
    takeAndReturn();
    go(Key::up);
    EXPECT_FLOAT_EQ(traceAlpha(), 0.5f);
    go(Key::down);
    takeAndReturn();
    EXPECT_FLOAT_EQ(traceAlpha(), 0);
    EXPECT_EQ(level->currStars(), 3);
}

TEST_F(Maze, TheCraneErrsByTakingALaterItemOrNothing) {
    start("GameLabirinthCrane", "linesNames: [1-2, 2-3, 3-4]", row, craneThings(itemsAt({600, 0})));
    // At 0 lies item-2 while item-1 is due, so the first take is wrong; at 200 and 400 there is
    // nothing to take. Each of the three costs one star.
    for (const int stars : {2, 1, 0}) {
        hand.tap("button-take");
        hand.tap("button-take"); // Locked by now.
        runFor(1.5);
        EXPECT_EQ(level->currStars(), stars);
        go(Key::right);
    }
    EXPECT_EQ(Game::failsInRow(), 1);
}

} // namespace
