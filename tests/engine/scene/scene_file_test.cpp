/*
 * Feeds YAML to the loaders of templates and scenes and checks the objects, errors and log lines
 * that come out. Resources are added under a name first and then built, preloaded or opened by
 * that name. Replacing a resource after it has been preloaded shows whether it is read again.
 * Scene loads are only asked for at the call, so frames have to run before their results are
 * checked.
 */
#include "engine/scene/probe.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/stage.h"

using Resources::Kind;

namespace {

TEST(SceneFiles, ATemplateIsPlacedWithOverrides) {
    addResource(Kind::objectTemplate, "puppet", R"(
name: puppet
scale: 2
components: {Probe: {count: 1, mood: merry, target: hand}}
children: [{name: arm, children: [{name: hand, position: [1, 0]}]}])");
    const auto top = build(R"(
children:
  - {template: puppet}
  - name: second
    template: puppet
    components: {Probe: {count: 2, tint: "#ff000080"}, Probe 2: {enabled: false, ways: [[1, 2], [3, 4, 5]]}}
    overrides: {arm/hand: {position: [5, 0]}})");

    // The second puppet keeps the template's mood but takes its own count, and the key "Probe 2"
    // adds another probe. An alpha of 80 in hex is 128 of 255, about 0.5. The hand's overridden x
    // of 5 is doubled by the template's scale to 10, while the first puppet's hand stays at 1 * 2
    // = 2.
    const auto probes = top->find("second")->getAll<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->count, 2);
    EXPECT_EQ(probes[0]->mood, Probe::Mood::merry);
    EXPECT_NEAR(probes[0]->tint.a, 0.5, 0.01);
    EXPECT_THAT(probes[0]->target->position(), isNear({10, 0, 0}));
    EXPECT_FALSE(probes[1]->isRunning());
    EXPECT_THAT(probes[1]->ways, testing::ElementsAre(Vec3{1, 2, 0}, Vec3{3, 4, 5}));
    EXPECT_THAT(top->find("puppet")->get<Probe>()->target->position(), isNear({2, 0, 0}));
}

TEST(SceneFiles, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    addResource(Kind::objectTemplate, "loop", "name: loop\nchildren: [{template: loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Nonsense: }", "test:2: there is no component 'Nonsense'"},
        {"components:\n  Probe:\n    size: 1", "test:4: Probe has no field 'size'"},
        {"components: {Probe: {count: 1.5}}", "test:2: expected a whole number"},
        {"components: {Probe: {mood: sad}}", "test:2: 'sad' is none of the choices"},
        {"components: {Probe: {target: nobody}}", "test:2: there is no object 'nobody'"},
        {"components: {Probe: {onPoke: [{object: ., call: fly}]}}", "has no operation 'fly'"},
        {"position: 3", "test:2: expected a list"},
        {"colour: red", "test:2: an object has no 'colour'"},
        {"name: twice", "test:2: 'name' is given twice"},
        {"template: ../../etc/passwd", "test:2: there is no template"},
        {"template: loop", "loop.yaml:2: the template 'loop' includes itself"},
        {"children: &self [{children: *self}]", "nested too deeply"},
        {"children: [", "test:2:"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([yaml = yaml] { build(std::string("name: a\n") + yaml); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
        EXPECT_TRUE(Scene::topObjects().empty()) << yaml;
    }
    // No probe was even created, though several of the texts name a valid Probe before their
    // fault.
    EXPECT_TRUE(Probe::diary.empty());
}

TEST(SceneFiles, APreloadedTemplateAndThoseItNamesAreNotReadAgain) {
    addResource(Kind::objectTemplate, "card", "name: card\nchildren: [{template: part}]");
    addResource(Kind::objectTemplate, "part", "name: part");
    addResource(Kind::objectTemplate, "loop", "name: loop\nchildren: [{template: loop}]");
    addResource(Kind::objectTemplate, "broken", "children: [");
    // Preloading does not throw for a template that is broken, missing or includes itself; the
    // broken one's error comes when it is created.
    for (const char* path : {"card", "loop", "broken", "missing"})
        Templates::preload(path);

    // If either were read again from here on, its name would be "changed". The part was never
    // preloaded by itself, only through the card.
    addResource(Kind::objectTemplate, "card", "name: changed");
    addResource(Kind::objectTemplate, "part", "name: changed");
    const auto card = Templates::create("card");
    EXPECT_EQ(card->name(), "card");
    EXPECT_TRUE(card->find("part"));
    EXPECT_THROW(Templates::create("broken"), DataError);
}

TEST(SceneFiles, PreloadingBuildsATemplateOnceOnlyForItsComponentsToLoadAhead) {
    addResource(Kind::objectTemplate, "hut",
                "name: hut\ncomponents: {Probe: {count: 2}}\nchildren: [{template: door}]");
    addResource(Kind::objectTemplate, "door", "name: door\ncomponents: {Probe: {count: 5}}");
    Probe::diary.clear();
    Templates::preload("hut");
    Templates::preload("hut");
    // With their fields read, and never created.
    EXPECT_THAT(Probe::diary, testing::ElementsAre("hut preloaded 2", "door preloaded 5"));
    EXPECT_TRUE(Scene::topObjects().empty());
}

TEST(SceneLoads, AddOrReplaceAtTheEndOfTheFrame) {
    addResource(Kind::scene, "one", "[{name: first}, {name: lasting}]");
    addResource(Kind::scene, "two", "name: second");
    Scene::open("one");
    Scene::findByName("lasting")->keepAcrossLoads();

    Scene::loadAdditive("two");
    EXPECT_FALSE(Scene::findByName("second"));
    runFrames();
    // These are first, lasting and second; an additive load leaves the active scene's name alone.
    EXPECT_EQ(Scene::topObjects().size(), 3u);
    EXPECT_EQ(Scene::activeName(), "one");

    Scene::load("two");
    runFrames();
    // The load removes first and the earlier second, keeps lasting and brings a new second.
    EXPECT_EQ(Scene::topObjects().size(), 2u);
    EXPECT_TRUE(Scene::findByName("lasting"));
    EXPECT_EQ(Scene::activeName(), "two");

    const LogCapture log;
    Scene::load("none");
    runFrames();
    EXPECT_EQ(log.count("there is no scene 'none'"), 1);
    // A scene that cannot be found is logged when the frame runs, and the world stays as it was.
    EXPECT_TRUE(Scene::findByName("second"));
}

TEST(SceneLoads, AnAsynchronousOneReportsItsProgress) {
    addResource(Kind::objectTemplate, "tree", "name: tree");
    addResource(Kind::scene, "wood", "children: [{template: tree}]");
    const auto load = Scene::loadAsync("wood");
    runFrames();
    // One frame is enough to begin but not to finish, and until it is done nothing of the scene
    // can be found in the world.
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_FALSE(Scene::findByName("tree"));
    EXPECT_TRUE(runUntil([&] { return load->done; }));
    EXPECT_TRUE(Scene::findByName("tree"));
}

} // namespace
