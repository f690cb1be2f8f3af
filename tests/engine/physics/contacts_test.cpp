/*
 * Runs small physics scenes for a set time and compares what each object was told about its
 * contacts. A ContactDiary on an object collects the beginnings and ends in order, counts the
 * steps between, and can call a function of the test while a contact begins. diaryOf finds the
 * diary by its object's name, so scenes that reuse names are destroyed before the next is built. A
 * collider's contacts go to its own object and also to the body above it, which is why floor,
 * crate and side each carry a diary.
 */
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" when a contact begins and "-name" when it ends.
class ContactDiary : public Component {
public:
    COMPONENT(ContactDiary, Component)

    std::vector<std::string> entries;
    int lastingSteps = 0;
    // Holds the contact of the first beginning, and later ones leave it as it is.
    Contact first;
    std::function<void(const Contact&)> atBeginning;

protected:
    void whenContactBegins(const Contact& contact) override {
        // This test has to come before the entry is added, or the list would never be empty here.
        // The listener is called last, since it may destroy the scene that holds this diary.
        if (entries.empty())
            first = contact;
        entries.push_back("+" + contact.otherName);
        if (atBeginning)
            atBeginning(contact);
    }
    void whenContactLasts(const Contact&) override { ++lastingSteps; }
    void whenContactEnds(const Contact& contact) override { entries.push_back("-" + contact.otherName); }
};
REGISTER_COMPONENT(ContactDiary);

// The object must exist and carry a diary, as neither result is checked before it is dereferenced.
ContactDiary& diaryOf(std::string_view name) {
    return *Scene::findByName(name)->get<ContactDiary>();
}

// The floor's top lies at y = 0 and the box's underside at 40, so the crate first falls. The body
// sits on the crate and the collider on its child, which lets a test tell a contact's other from
// its otherBody.
constexpr const char* crateOverFloor = R"(
name: scene
children:
  - name: floor
    tag: OBSTACLE
    position: [0, -20]
    components: {BoxCollider: {size: [2000, 40]}, ContactDiary: {}}
  - name: crate
    position: [0, 60]
    components: {Body: {lock: plane}, ContactDiary: {}}
    children: [{name: side, components: {BoxCollider: {size: [40, 40]}, ContactDiary: {}}}])";

TEST(Contacts, BeginLastAndEndOnceForCollidersAndBodiesThroughRestShiftsAndResizing) {
    const auto scene = build(crateOverFloor);
    const auto crate = scene->find("crate");
    runFor(1);
    const Contact& contact = diaryOf("floor").first;
    EXPECT_EQ(contact.other, scene->find("side"));
    EXPECT_EQ(contact.otherBody, crate);
    // A normal points from the other side towards the one that is told, so it is down for the
    // floor and up for the crate.
    EXPECT_THAT(contact.normal, isNear({0, -1, 0}));
    EXPECT_THAT(diaryOf("crate").first.normal, isNear({0, 1, 0}));
    EXPECT_EQ(diaryOf("crate").first.otherTag, "OBSTACLE");

    diaryOf("crate").lastingSteps = 0;
    runFor(3);
    // Floor and crate are shifted together while the box grows to nearly twice its width. Neither
    // may break the contact or begin it anew.
    for (int frame = 0; frame < 60; ++frame) {
        scene->moveBy({37, -11, 0});
        crate->setLocalScale({1 + frame / 60.0f, 1, 1});
        runFrames();
    }
    // Three seconds and 60 frames make 4 seconds, at 50 steps a second 200 steps. A contact that
    // dropped out for a few steps would fall short of this.
    EXPECT_NEAR(diaryOf("crate").lastingSteps, 200, 1);

    crate->get<Body>()->addVelocity({0, 500, 0});
    runFor(0.3);
    EXPECT_THAT(diaryOf("floor").entries, ElementsAre("+side", "-side"));
    EXPECT_THAT(diaryOf("side").entries, ElementsAre("+floor", "-floor"));
    EXPECT_THAT(diaryOf("crate").entries, ElementsAre("+floor", "-floor"));
}

// The ways are a disabled collider, an inactive parent, a lost body, a destroyed parent and a move
// in z. With the body gone the collider still lies on the floor, but two colliders without a body
// have no contact. The floor's diary is the one read, because the other side may no longer exist.
TEST(Contacts, EndWhenEitherSideIsTakenAway) {
    const std::function<void(Object&)> ways[] = {
        [](Object& side) { side.get<Collider>()->setEnabled(false); },
        [](Object& side) { side.parent()->setActive(false); },
        [](Object& side) { side.parent()->get<Body>()->destroy(); },
        [](Object& side) { side.parent()->destroy(); },
        [](Object& side) { side.parent()->setZ(100); },
    };
    for (const auto& takeAway : ways) {
        const auto scene = build(crateOverFloor);
        runFor(1);
        takeAway(*scene->find("side"));
        runFor(0.2);
        EXPECT_THAT(diaryOf("floor").entries, ElementsAre("+side", "-side"));
        scene->destroy();
    }
}

// At 50 steps a second the ball covers 78 a step, while it touches the line only from x = 409 to
// 451. Steps ending at 390 and 468 would jump over it, so the path between them has to count. With
// a bounce of 1 the ball returns at full speed and crosses the line again.
TEST(Contacts, AFastBallReportsAThinTriggerAndEachBounce) {
    build(R"(
- name: ball
  components:
    Body: {useGravity: false, velocity: [3900, 0]}
    SphereCollider: {radius: 20, surface: {bounce: 1}}
    ContactDiary: {}
- {name: line, position: [430, 0], components: {BoxCollider: {size: [2, 200], isTrigger: true}}}
- {name: wall, position: [900, 0], components: {BoxCollider: {size: [20, 200]}}})");
    runFor(1);
    EXPECT_THAT(diaryOf("ball").entries, ElementsAre("+line", "-line", "+wall", "-wall", "+line", "-line"));
    EXPECT_TRUE(diaryOf("ball").first.isTrigger);
}

TEST(Contacts, BeginOnlyOnceTheBounceHasHappened) {
    build("{name: wall, position: [100, 0], components: {BoxCollider: {size: [20, 200]}}}");
    // The ball touches the wall with its centre at 70, so even at speed 100 it arrives after 0.7
    // of the second. The many speeds make the impact fall at different moments within a step.
    for (int speed = 100; speed < 600; speed += 7) {
        const auto ball = build("{name: ball, components: {Body: {useGravity: false}, ContactDiary: {}, "
                                "SphereCollider: {radius: 20, surface: {bounce: 0.5}}}}");
        const auto body = ball->get<Body>();
        body->velocity.x = speed;
        diaryOf("ball").atBeginning = [&](const Contact&) {
            // The listener must already find the velocity after the bounce, such as -50 for a
            // speed of 100.
            EXPECT_NEAR(body->velocity.x, -speed / 2.0f, 1);
        };
        runFor(1);
        EXPECT_THAT(diaryOf("ball").entries, ElementsAre("+wall", "-wall"));
        ball->destroy();
    }
}

TEST(Contacts, NeedABodyOnOneSideThoughItMayBeKinematicOrAsleep) {
    const auto scene = build(R"(
children:
  - {name: stone, position: [200, 0], components: {BoxCollider: {size: [50, 50]}}}
  - {name: bush, components: {BoxCollider: {size: [50, 50]}, ContactDiary: {}}}
  - {name: hand, components: {Body: {isKinematic: true}, SphereCollider: {radius: 9}, ContactDiary: {}}, position: [-100, 0]}
  - {name: runner, components: {Body: {}, BoxCollider: {size: [50, 50]}, ContactDiary: {}}, position: [-200, 0]})");
    // Asleep, the runner stays in the stone's way instead of falling.
    scene->find("runner")->get<Body>()->sleep();
    for (int frame = 0; frame < 100; ++frame) {
        // The stone goes from 200 to -300 and so passes right through the places of all three
        // others. It has no body, and neither has the bush, so that pair reports nothing.
        scene->find("stone")->moveBy({-5, 0, 0});
        runFrames();
    }
    EXPECT_THAT(diaryOf("bush").entries, IsEmpty());
    EXPECT_THAT(diaryOf("hand").entries, ElementsAre("+stone", "-stone"));
    EXPECT_THAT(diaryOf("runner").entries, ElementsAre("+stone", "-stone"));
    EXPECT_THAT(diaryOf("runner").first.normal, isNear({-1, 0, 0}));
}

TEST(Contacts, ListenersMayDestroyAnything) {
    const auto scene = build(crateOverFloor);
    // The copy gives the crate two colliders at the same place. The floor's listener destroys the
    // crate at the first beginning, so the second has to be dropped, while the end of the first is
    // still reported by name.
    const auto second = scene->find("side")->copy(scene->find("crate"));
    diaryOf("floor").atBeginning = [](const Contact& contact) { contact.otherBody->destroy(); };
    runFor(1);
    EXPECT_FALSE(second);
    EXPECT_THAT(diaryOf("floor").entries, ElementsAre("+side", "-side")) << "the second side never began";
    scene->destroy();

    const auto doomed = build(crateOverFloor);
    // Here the whole scene goes, including the diary whose listener is running.
    diaryOf("side").atBeginning = [&](const Contact&) { doomed->destroy(); };
    runFor(1);
    EXPECT_FALSE(doomed);
}

} // namespace
