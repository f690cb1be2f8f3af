/*
 * Runs SightCheck over a level and a card and reads from the log what it reports as hidden, by
 * what, and for how long. The check is driven by the hand's hook after each frame, which passes on
 * the length of that frame. In both tests the check is destroyed before the log is read, so
 * whatever it reports at its end is counted too.
 */
#include "flow/public.h"
#include "games/bare_level.h"
#include "playing/sight.h"

namespace {

// At 1024 by 768 the screen runs from -512 to 512 across; an apple is about 80 units wide.
constexpr const char* field = R"(
  - {name: ITEMS, children: [{name: nut, tag: ITEM, sprite: props/hazelnut, position: [0, 300]}]}
  - {name: button-a, sprite: interface/button-blank, position: [-300, -200, -300], components: {BoxCollider: }}
  - {name: button-b, sprite: interface/button-blank, position: [300, -200, -300], components: {BoxCollider: }}
  - {name: under-a-control, tag: ITEM, sprite: props/apple, position: [-300, -200]}
  - {name: there-a-moment, tag: ITEM, sprite: props/apple, position: [300, -200]}
  - {name: a-bird, tag: ITEM, sprite: props/apple, position: [-300, -190], components: {MayPassUnder: }}
  - {name: at-the-edge, sprite: props/apple, position: [-540, 0], components: {TouchObject: , BoxCollider: }}
  - {name: way-ahead, components: {MayPassUnder: {edgeOnly: true}}, children: [
      {name: next-cloud, tag: TARGET, sprite: props/apple, position: [540, 0]},
      {name: under-the-pause, tag: TARGET, sprite: props/hazelnut, position: [438, 310]}]}
  - {name: mostly-in-view, tag: ITEM, sprite: props/apple, position: [-490, -50]}
  - {name: leaving, tag: ITEM, sprite: props/apple, position: [-500, 150]}
  )";

TEST(SightCheck, FindsWhatStaysMostlyHiddenForLongerThanABlink) {
    startBareLevel("GameHiddenObject", "", field)->object().setName("bare");
    const auto moment = Scene::findByName("there-a-moment");
    const auto leaving = Scene::findByName("leaving");
    const LogCapture log;
    {
        SightCheck sight("bare");
        Hand hand;
        hand.afterFrame = [&] {
            sight.look(hand.frameSeconds);
            // Drifts out at 100 units a second. From -500 it is wholly past the edge at about
            // -552, half a second in, and still must not be reported, unlike the apple that stands
            // still at the edge.
            leaving->setPosition(leaving->position() - Vec3(100 * hand.frameSeconds, 0, 0));
        };
        // Ends just before the apple under button-b has been hidden for a whole blink; moving it
        // away then must keep it out of the log.
        hand.wait(SightCheck::blink - 0.05f);
        moment->setPosition({300, 100, 0});
        hand.wait(1);
    }
    EXPECT_EQ(log.count("bare: under-a-control is 100% hidden by button-a for 1.2 s, once"), 1);
    // Around -540 the apple reaches from about -580 to -500, so only some 12 units of it are
    // inside the edge at -512. The one at -490 has about 18 units outside and counts as in view.
    EXPECT_EQ(log.count("bare: at-the-edge is 83% hidden by the screen's edge for 1.2 s, once"), 1);
    // Its parent excuses hiding by the edge only, so next-cloud goes unreported while this one,
    // under a control, does not.
    EXPECT_EQ(log.count("bare: way-ahead/under-the-pause is 100% hidden by button-pause"), 1);
    for (const char* unseen : {"there-a-moment", "a-bird", "next-cloud", "mostly-in-view", "leaving", "nut"})
        EXPECT_EQ(log.count(unseen), 0) << unseen;
}

TEST(SightCheck, FindsAnEffectInFrontOfACardOverItsText) {
    addResource(Resources::Kind::objectTemplate, "MENU-NOTE", R"(
name: MENU-NOTE
template: cards/card
components: {Menu: {ignoreFreeze: true, moveTime: 0.1}}
overrides:
  txt-title: {components: {ObjectText: {text: NOTE, textRus: ЗАМЕТКА}}}
  CONTENT:
    children:
      - {name: txt-note, template: cards/story-text, position: [0, -150], components: {ObjectText: {textRus: Привет}}}
      - name: in-front
        position: [0, 304, -1]
        components: {Burst: {playOnStart: true, sprays: [{sample: bit, life: [1, 1]}]}}
        children: [{name: bit, sprite: effects/sparkle, active: false}]
      - name: behind-the-panel
        position: [0, -150, 1]
        components: {Burst: {playOnStart: true, sprays: [{sample: bit, life: [1, 1]}]}}
        children: [{name: bit, sprite: effects/sparkle, active: false}])");
    // The root has to exist before a menu is opened without a level.
    ObjBase::initROOT();
    PUBLIC::OpenMenu("MENU-NOTE");
    const LogCapture log;
    {
        SightCheck sight("card");
        Hand hand;
        hand.afterFrame = [&] { sight.look(hand.frameSeconds); };
        // Covers the card's 0.1 s move and the full 1 s that each spark lives.
        hand.wait(1.5f);
    }
    EXPECT_EQ(log.count("card: MENU-NOTE/CONTENT/ribbon/txt-title is "), 1);
    EXPECT_EQ(log.count("covered by the effect in-front for 1.0 s"), 1);
    // The second effect is at the note's own place but at depth 1, behind the panel, so it hides
    // nothing.
    EXPECT_EQ(log.count("txt-note"), 0);
}

} // namespace
