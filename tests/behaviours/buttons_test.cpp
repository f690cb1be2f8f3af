/*
 * Puts taps, messages and collisions to buttons, blockers, targets and controls, and reads the
 * answer from their pictures, scales, messages and sounds. Objects are made from short
 * descriptions, and frames or seconds are run between an action and its check where the answer
 * takes time. Some tests act before the first frame on purpose, to cover a component that has not
 * started yet.
 */
#include "behaviours/input/buttons.h"
#include "core/behaviour_fixture.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/text/object_text.h"
#include "engine/base/time.h"
#include "support/hand.h"

namespace {

class Buttons : public BehaviourFixture {
protected:
    static std::string pictureOf(Ref<Object> object) {
        return object->get<SpriteTextureMap2D>()->pictureName;
    }

    Hand hand;
};

/// Runs its job in the middle of every frame, as a game does that throws things in.
class Thrower : public Component {
public:
    COMPONENT(Thrower, Component)
    std::function<void()> job;

protected:
    // An empty std::function throws when called, so a job has to be set before the next frame
    // runs.
    void eachFrame() override { job(); }
};
REGISTER_COMPONENT(Thrower);

TEST_F(Buttons, ATemplateButtonStepsThroughItsStatesWithOneChild) {
    for (const std::string name : {"a", "b", "c"})
        addResource(Resources::Kind::objectTemplate, name, "name: " + name);
    const auto object = build(
        "{components: {ObjectButton: {stateNames: [a, b, c]}}, children: [{name: placeholder}]}", level);
    const auto button = object->get<ObjectButton>();
    // Gives "?" unless there is exactly one child, so a placeholder or an old state left beside
    // the new one fails the check.
    const auto shown = [&] { return object->childCount() == 1 ? object->child(0)->name() : "?"; };
    button->SetState(true);
    runFrames();
    EXPECT_EQ(shown(), "b");
    tap(object);
    // State c is on already, so being told to be on does not lead back to b. The next tap goes
    // round from the last state to the first, which reads as off.
    button->SetState(true);
    EXPECT_EQ(shown(), "c");
    tap(object);
    EXPECT_EQ(shown(), "a");
    EXPECT_FALSE(button->GetState());
}

TEST_F(Buttons, AStatePictureTakesTheButtonsSizeUnderAnyPanel) {
    addResource(Resources::Kind::objectTemplate, "on", "name: on");
    for (const float panelScale : {0.5f, 0.0f}) {
        const auto panel = place(fmt::format(
            "{{scale: {}, children: [{{scale: 0.9, components: {{ObjectButton: {{}}}}}}]}}", panelScale));
        tap(panel->child(0));
        panel->setLocalScale(Vec3(1));
        // A picture that took a world scale of 1 under 0.5 * 0.9 = 0.45 would now stand at 2. With
        // the panel at 0 there is no scale to divide by at all.
        EXPECT_THAT(panel->child(0)->find("on")->worldScale(), isNear(Vec3(0.9f))) << panelScale;
        panel->destroy();
    }
}

TEST_F(Buttons, ASpriteButtonStepsByTapsAndObeysItsMessagesEvenWhenDisabled) {
    const auto object = place(R"(
        sprite: interface/button-blank
        components: {ObjectButtonSprite: {stateNames: [button-no, button-yes.png], onTapMessage: HEAT}})");
    tap(object);
    EXPECT_EQ(pictureOf(object), "button-yes.png");
    object->get<ObjectButtonSprite>()->setEnabled(false);
    // Though disabled, the button obeys its tap message with -OFF added and shows its first
    // picture. The tap after it must do nothing, or the picture would be button-yes.png again.
    send("HEAT-OFF");
    tap(object);
    EXPECT_EQ(pictureOf(object), "button-no.png");
}

TEST_F(Buttons, ATextButtonTakesAStateBeforeItsStart) {
    const auto object = build(R"(
        sprite: interface/button-wide
        components: {ObjectButtonText: {buttonOn: button-wide-green, buttonOff: button-wide, typeOn: BOLD}}
        children: [{name: txt, text: Да}])",
                              level);
    object->get<ObjectButtonText>()->SetState(true);
    runFrames();
    EXPECT_EQ(pictureOf(object), "button-wide-green.png");
    EXPECT_EQ(object->child(0)->get<ObjectText>()->fontType, FONT::FontType::BOLD);
    tap(object);
    EXPECT_EQ(pictureOf(object), "button-wide.png");
}

TEST_F(Buttons, ABlockerTakesOneTapUntilItIsUnblocked) {
    placeWith("BoxCollider: {size: [99, 99, 1]}, "
              "ObjectBlocker: {blockOnTap: true, onTapMessage: TAP, messageToUnblock: AGAIN}");
    runFrames(2);
    hand.tap({0, 0});
    hand.tap({0, 0});
    EXPECT_EQ(count("TAP"), 1);
    send("AGAIN");
    hand.tap({0, 0});
    EXPECT_EQ(count("TAP"), 2);
}

TEST_F(Buttons, ATargetSwellsAtItsFirstTouchOnly) {
    const auto object = placeWith("ObjectTarget: {}");
    object->get<TouchObject>()->activateOnTouch();
    runFor(0.25);
    EXPECT_THAT(object->localScale(), isNear({1.25, 1.25, 1}, 0.03f));
    runFor(0.5);
    object->get<TouchObject>()->activateOnTouch();
    EXPECT_EQ(object->localScale(), Vec3(1));
}

TEST_F(Buttons, ATargetSwellsAtAHitOnlyOnceItHasShrunkBack) {
    const auto target = placeWith("ObjectTarget: {}, BoxCollider: {size: [100, 100]}");
    const auto ball =
        place("{position: [0, 300], components: {Body: {isKinematic: true}, SphereCollider: {radius: 20}}}");
    // At 300 the ball's lower side is at 280, well clear of the target, whose box reaches up to
    // 50, so each hit is a new contact.
    const auto hit = [&] {
        ball->setY(0);
        runFrames(3);
        ball->setY(300);
        runFrames(3);
    };
    hit();
    EXPECT_NEAR(target->localScale().x, 1.45, 0.05);
    runFor(0.1);
    // Comes while the target is still shrinking: the scale goes on falling, from about 1.45 to
    // 1.25, rather than rising anew.
    hit();
    EXPECT_NEAR(target->localScale().x, 1.25, 0.05) << "the second hit came too soon";
    runFor(0.3);
    EXPECT_EQ(target->localScale(), Vec3(1));
    hit();
    EXPECT_NEAR(target->localScale().x, 1.45, 0.05);
}

TEST_F(Buttons, ATargetHitBeforeItsStartStillSwellsFromItsOwnSize) {
    // Some are hit in the very frame in which they are made, before they start.
    std::vector<Ref<Object>> targets;
    // Makes one target a frame until there are six, at the spot where the fixed box lies. One that
    // took a swollen size for its own would not come back to 2 in the end.
    level->add<Thrower>()->job = [&] {
        if (targets.size() < 6)
            targets.push_back(build(R"(
                scale: 2
                components: {ObjectTarget: {}, Body: {useGravity: false}, BoxCollider: {size: [50, 50]}})",
                                    level));
    };
    place("{components: {BoxCollider: {size: [50, 50]}}}");
    runFor(1.5);
    ASSERT_EQ(targets.size(), 6);
    for (const Ref<Object>& target : targets)
        EXPECT_EQ(target->localScale(), Vec3(2));
}

TEST_F(Buttons, AControlAnswersThePressOnceAndSinksBackEvenUnderTheCardItOpens) {
    const auto control = place("template: controls/jump");
    const Sound click = SoundClip::load("effects/tap");
    // Holding time does here what an opened card would do to the control.
    control->get<TouchObject>()->onTapActionExtern = Action::unowned([] { Time::hold(true); });
    runFrames(2);
    hand.press(control->position());
    runFrames();
    EXPECT_TRUE(ObjBase::HasAudio(click));
    EXPECT_GT(control->localScale().x, 1);

    runFor(0.3);
    hand.lift();
    runFor(0.2);
    EXPECT_TRUE(Time::isHeld());
    // The click began at the press and has ended; hearing it here would mean that the lift had
    // started it again.
    EXPECT_FALSE(ObjBase::HasAudio(click));
    // Time is still held, so the way back to size cannot depend on its running.
    EXPECT_EQ(control->localScale(), Vec3(1));
}

} // namespace
