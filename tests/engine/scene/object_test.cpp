/*
 * Builds small trees of objects from YAML or by hand, lets frames pass and checks what became of
 * their hooks, handles, transforms and clocks. Probes write their hooks into one shared diary, so
 * a single list shows the order of events across objects. The diary outlives a test, and the reset
 * registered here empties it. Handles and callbacks are tried again after what they refer to has
 * been destroyed.
 */
#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "support/stage.h"

#include <ranges>

using testing::ElementsAre;

REGISTER_COMPONENT(Probe);
/// After the world, whose probes write that they are destroyed.
const Resets::Entry clearTheDiary(Resets::Stage::game, [] { Probe::diary.clear(); });

namespace {

/// Something that components of unrelated classes may promise.
class Squeaky {
public:
    virtual ~Squeaky() = default;
};

class LoudProbe : public Probe, public Squeaky {
public:
    COMPONENT(LoudProbe, Probe)
};

/// A subclass that does not list itself, so only a cast can tell it.
class QuietProbe : public LoudProbe {};

/// Has nothing to do each frame.
class Stone : public Component {
public:
    COMPONENT(Stone, Component)
};

/// Puts up a tree of its own as it goes, so many times over.
class Phoenix : public Component {
public:
    COMPONENT(Phoenix, Component)
    int rebirths = 0;

protected:
    // Each successor gets one rebirth fewer, so a phoenix with 3 is followed by those with 2, 1
    // and 0, and the last leaves nothing behind.
    void whenDestroyed() override {
        if (rebirths > 0)
            Object::create("ashes")->add<Phoenix>()->rebirths = rebirths - 1;
    }
};

} // namespace

REGISTER_COMPONENT(LoudProbe);
REGISTER_COMPONENT(Stone);
REGISTER_COMPONENT(Phoenix);

namespace {

Ref<Probe> makeProbe(std::string name, Ref<Object> parent = {}) {
    return Object::create(std::move(name), parent)->add<Probe>();
}

// Creating and enabling go from the child up, one object after the other, while disabling and
// destroying go from the parent down, with both disabled before either is destroyed.
TEST(Hooks, ComeInOrderWithAllStartsBeforeAnyStep) {
    const auto top = build("{name: a, components: {Probe: }, children: [{name: b, components: {Probe: }}]}");
    runFrames();
    top->destroy();
    EXPECT_THAT(Probe::diary,
                ElementsAre("b created", "b enabled", "a created", "a enabled", "b started", "a started",
                            "b step", "a step", "a disabled", "b disabled", "a destroyed", "b destroyed"));
}

TEST(Hooks, WhatAStepMakesStartsBeforeTheDrawingAndStepsInTheNextFrame) {
    const auto maker = makeProbe("maker");
    maker->onStep = {maker, [&] {
                         makeProbe("made");
                         // Otherwise the maker would make another probe in the second frame, and
                         // that one's start would be the last entry instead of the first one's
                         // step.
                         maker->setEnabled(false);
                     }};
    runFrames();
    EXPECT_EQ(Probe::diary.back(), "made started");
    runFrames();
    EXPECT_EQ(Probe::diary.back(), "made step");
}

TEST(Hooks, WhatHasNothingToDoEachFrameLeavesTheOthersSteppingInTheirOrder) {
    Object::create("stone")->add<Stone>();
    makeProbe("a")->object().add<Stone>();
    const auto quiet = Object::create("quiet")->add<QuietProbe>();
    runFrames(2);
    quiet->setEnabled(false);
    runFrames();
    quiet->setEnabled(true);
    runFrames();
    // Not const, because a filter view remembers where its first match lies and so has no const
    // begin().
    auto steps =
        Probe::diary | std::views::filter([](const std::string& entry) { return entry.ends_with("step"); });
    // Two frames with both, one with a alone, and one with both again: the probe that was switched
    // off comes back behind a, where it was.
    EXPECT_THAT(
        std::vector(steps.begin(), steps.end()),
        ElementsAre("a step", "quiet step", "a step", "quiet step", "a step", "a step", "quiet step"));
}

TEST(Hooks, AnInactiveObjectIsCreatedButWaitsWithTheRest) {
    const auto top = build("{active: false, children: [{name: a, components: {Probe: }}]}");
    runFrames();
    EXPECT_THAT(Probe::diary, ElementsAre("a created"));
    // The probe's own object was never switched off, only its parent, so moving it to the top is
    // enough to enable it.
    top->child(0)->setParent(nullptr);
    runFrames();
    EXPECT_THAT(Probe::diary, ElementsAre("a created", "a enabled", "a started", "a step"));
}

TEST(Destruction, ShowsAtOnceEvenInTheMiddleOfAStep) {
    const auto first = makeProbe("first");
    const auto second = makeProbe("second", first->object());
    // The raw pointer is taken beforehand because the handle reads as empty once destroy()
    // returns, while the step still has to reach its component, whose memory must last until the
    // step ends.
    first->onStep = {first, [&, self = first.get()] {
                         self->object().destroy();
                         EXPECT_FALSE(first || second || Scene::findByName("second"));
                         self->increase();
                     }};
    runFrames(2);
    EXPECT_THAT(Probe::diary, testing::Not(testing::Contains("second step")));
    // A new probe may take the place of a destroyed one, and the old handles must not come to life
    // with it.
    makeProbe("reuses the slots");
    EXPECT_FALSE(first || second);
}

TEST(Destruction, EmptyingTheWorldTakesKeptTreesAndWhatTheirHooksMake) {
    const auto kept = makeProbe("kept");
    kept->object().keepAcrossLoads();
    Object::create("phoenix")->add<Phoenix>()->rebirths = 3;
    World::get().destroyAll();
    EXPECT_TRUE(Scene::topObjects().empty());
    EXPECT_THAT(Probe::diary, testing::Contains("kept destroyed"));

    // One that is reborn for long is given up on, lest it hold up the tests after it; the reset after
    // this one takes the last few.
    Object::create("phoenix")->add<Phoenix>()->rebirths = 12;
    const LogCapture log;
    World::get().destroyAll();
    EXPECT_EQ(log.count("new objects keep being made"), 1);
    // A phoenix leaves one successor at most, so a single object remains wherever the clearing
    // stops.
    EXPECT_EQ(Scene::topObjects().size(), 1u);
}

TEST(Destruction, ABroadcastSkipsWhatIsInactiveOrGoneByItsTurn) {
    const auto top = Object::create("top");
    for (const char* name : {"a", "b", "c", "d", "e"})
        makeProbe(name, top);
    top->find("e")->setActive(false);
    std::string reached;
    top->broadcast<Probe>([&](Probe& probe) {
        reached += probe.object().name();
        if (probe.object().name() == "a") {
            top->find("b")->destroy();
            top->find("c")->setActive(false); // On the broadcast's way, after it has set out.
        }
    });
    // Here e was off from the start, a's turn destroys b and switches c off, and so only d is left
    // to be reached after a.
    EXPECT_EQ(reached, "ad");
}

TEST(Handles, UsingAnEmptyOneIsLoggedWithThePathAndTheFrameGoesOn) {
    const LogCapture log;
    const auto careless = makeProbe("careless", Object::create("top"));
    careless->onStep = {careless, [&] { careless->partner->increase(); }};
    // Made after the careless one, so it steps later in the same frame; its entry shows that the
    // frame was not cut short.
    makeProbe("next");
    runFrames();
    EXPECT_THAT(log.lines, ElementsAre("top/careless: used an empty handle to Probe"));
    EXPECT_EQ(Probe::diary.back(), "next step");
}

TEST(Handles, ACallbackEndsWithItsOwner) {
    const auto owner = makeProbe("owner");
    int calls = 0;
    const Action callback{owner, [&] { ++calls; }};
    callback();
    owner->destroy();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Transforms, ANewParentKeepsTheWorldPose) {
    // The parents scale by the same amount along each axis, apart from the sign, so the child's
    // uneven scale is not sheared and its pose can be kept. In the third, the half turn about y
    // flips x and z and the scale flips z back, which leaves a mirroring of x.
    for (const char* parent :
         {"{position: [5, 6, 7], rotation: 30, scale: 2}", "{rotation: 70, scale: [-3, 3, 3]}",
          "{rotation: [0, 180, 0], scale: [1, 1, -1]}"}) {
        const auto object = build("{position: [10, 20, 30], rotation: 45, scale: [1, 2, 1]}");
        const Vec3 corner = object->toWorld({1, 1, 1});
        object->setParent(build(parent));
        EXPECT_THAT(object->toWorld({1, 1, 1}), isNear(corner)) << parent;
        EXPECT_THAT(object->toLocal(corner), isNear({1, 1, 1})) << parent;
    }
}

TEST(Transforms, MovesAfterTurnsGiveWhatAFreshTreeGives) {
    const auto top = build("{children: [{name: row, children: [{name: slab, position: [40, 5]}]}]}");
    const auto slab = top->find("slab");
    // The result is dropped: a matrix kept from this moment would show up at the end if the later
    // changes failed to reach it.
    slab->matrix();
    top->setLocalRotation(turnAboutZ(30));
    top->find("row")->setLocalScale({2, 1, 1});
    slab->matrix();
    top->find("row")->setLocalPosition({-15, 3, 0}); // Moves alone keep the axes they had.
    slab->setLocalPosition({45, 6, 0});
    top->setLocalPosition({100, 0, 0});

    const auto fresh = build("{position: [100, 0], rotation: 30, children: [{name: row, position: [-15, 3], "
                             "scale: [2, 1, 1], children: [{name: slab, position: [45, 6]}]}]}");
    for (int column = 0; column < 4; ++column)
        EXPECT_THAT(Vec3(slab->matrix()[column]), isNear(Vec3(fresh->find("slab")->matrix()[column])));
}

TEST(Transforms, ZeroScaleVerticalLooksAndCyclesDoNoHarm) {
    const auto flat = build("{scale: 0}");
    const auto object = build("{position: [10, 20]}");
    object->setParent(flat);
    flat->setLocalScale(Vec3(1));
    // Below a scale of 0 the old place (10, 20) cannot be expressed, so the object ends up at its
    // parent's origin: the corner comes out at (1, 1, 0) and not at (11, 21, 0).
    EXPECT_THAT(object->toWorld({1, 1, 0}), isNear({1, 1, 0}));

    // Straight up from the origin, where a y axis taken as the upward hint is parallel to the view
    // and gives no sideways direction.
    object->lookAt({0, 50, 0});
    EXPECT_THAT(object->vectorToWorld({0, 0, 1}), isNear({0, 1, 0}));
    EXPECT_THROW(flat->setParent(object), std::invalid_argument);
}

TEST(Transforms, EulerAnglesComeBack) {
    // The angles are compared as numbers, so 350 must not come back as -10, though both are the
    // same turn.
    for (const Vec3& angles : {Vec3{0, 0, 350}, Vec3{0, 180, 20}, Vec3{30, 200, 100}})
        EXPECT_THAT(toEuler(fromEuler(angles)), isNear(angles));
}

TEST(Components, AreFoundByTheirClassOrAnyBaseOrInterface) {
    const Ref<Object> thing = Object::create("thing");
    thing->add<Probe>();
    const Ref<LoudProbe> loud = thing->add<LoudProbe>();
    const Ref<QuietProbe> quiet = thing->add<QuietProbe>();

    EXPECT_EQ(thing->getAll<Probe>().size(), 3u);
    EXPECT_THAT(thing->getAll<LoudProbe>(), ElementsAre(loud, quiet));
    EXPECT_THAT(thing->getAll<QuietProbe>(), ElementsAre(quiet));
    // Squeaky is no base of Probe, so it can only be found by looking at the whole object behind
    // the pointer; the loud and the quiet probe have it, the plain one does not.
    const auto squeaky = [](const Ref<Probe>& probe) { return componentAs<Squeaky>(probe.get()) != nullptr; };
    EXPECT_EQ(std::ranges::count_if(thing->getAll<Probe>(), squeaky), 2);
    const Ref<Object> plain = Object::create("plain");
    plain->add<Probe>();
    EXPECT_FALSE(plain->get<LoudProbe>());
}

TEST(Copies, RedirectReferencesInsideAndLeaveCallbacksBehind) {
    const auto top = build(R"(
children:
  - {name: outside}
  - name: original
    components:
      Probe: {count: 3, target: outside, partner: inner, legs: [{goal: inner}], onPoke: [{object: inner, call: increase}]}
    children: [{name: inner, components: {Probe: }}])");
    const auto original = top->find("original");
    original->get<Probe>()->onStep = Action::unowned([] {});

    const auto twin = original->copy(original)->get<Probe>();
    const auto inner = twin->object().find("inner");
    // The call must reach the inner object of the copy, whose count then goes from 0 to 1; had the
    // event kept its old goal, the original's inner probe would have counted.
    twin->onPoke();
    EXPECT_EQ(twin->count, 3);
    EXPECT_EQ(twin->target, top->find("outside"));
    EXPECT_EQ(twin->legs.at(0).goal, inner);
    EXPECT_EQ(twin->partner, inner->get<Probe>());
    EXPECT_EQ(twin->partner->count, 1);
    EXPECT_FALSE(twin->onStep);
}

TEST(Hold, StopsStepsAndTheClockExceptBelowWhatIgnoresIt) {
    const auto level = makeProbe("level");
    const auto card = makeProbe("card", build("{hold: ignores}", level->object()));
    runFor(1);
    Time::hold(true);
    Probe::diary.clear();
    runFor(2);
    EXPECT_THAT(Probe::diary, testing::Each("card step"));
    Time::hold(false);
    runFor(1);
    // The level misses the two held seconds and counts 1 + 1, while the card, below an object that
    // ignores the hold, counts 1 + 2 + 1.
    EXPECT_NEAR(level->now(), 2, 1e-3);
    EXPECT_NEAR(card->now(), 4, 1e-3);
}

} // namespace
