/*
 * Leads a test from the launch through the age and consent screens to the first level. The steps
 * must be called in the order in which the screens come, as `launchIntoFirstLevel` does; each
 * waits for the object that it needs, and one that does not come in time throws with its name.
 */
#include "playing/screens.h"

#include "engine/scene/scene.h"
#include "flow/controls/scroll_data.h"
#include "flow/darkness.h"
#include "flow/public.h"

namespace {

Ref<Object> awaitObject(Hand& hand, std::string_view name) {
    if (!hand.waitUntil([name] { return bool(Scene::findByName(name)); }))
        throw std::runtime_error(fmt::format("'{}' did not come", name));
    hand.frame();
    return Scene::findByName(name);
}

} // namespace

void launch(Hand& hand) {
    Scene::open("age");
    awaitObject(hand, "controls");
}

Ref<Object> awaitScreen(Hand& hand, std::string_view name) {
    const Ref<Object> screen = awaitObject(hand, name);
    // A screen can be in the scene while the darkness still covers it, so this waits until that is
    // gone or inactive.
    if (!hand.waitUntil([] { return !PUBLIC::DARKNESS || !PUBLIC::DARKNESS->object().isActive(); }))
        throw std::runtime_error(fmt::format("'{}' stayed in the dark", name));
    return screen;
}

void tapWhenShown(Hand& hand, const char* name) {
    hand.tap(awaitObject(hand, name));
}

void swipe(Hand& hand, Vec2 from, Vec2 by) {
    constexpr int steps = 10;
    hand.press(from);
    hand.frame();
    for (int step = 1; step <= steps; ++step) {
        // Moves a tenth of the way in each frame, measured from the start, so the wheel sees a
        // drag rather than a jump and the last step lands exactly on the end.
        hand.move(from + by * (static_cast<float>(step) / steps));
        hand.frame();
    }
    hand.lift();
    hand.frame();
    hand.frame();
}

void turnWheel(Hand& hand, const char* name, int rows) {
    const Ref<ScrollData> wheel = awaitObject(hand, name)->get<ScrollData>();
    const float pixels = rows * wheel->itemStepSize / wheel->sensitivityRate;
    // Taken from two points, so it carries the direction of the screen's y axis as well as the
    // scale. With a step of 60, a rate of 2 and 1.5 pixels a unit, -5 rows are -150 pixels, or a
    // swipe by -100 units.
    const float pixelsPerUnit = toScreen({0, 1}).y - toScreen({0, 0}).y;
    swipe(hand, wheel->object().position(), {0, pixels / pixelsPerUnit});
}

void passAgeScreen(Hand& hand) {
    // The wheel is turned only while there is no button to confirm with.
    if (!Scene::findByName("button-ok"))
        turnWheel(hand, "year", -5);
    tapWhenShown(hand, "button-ok");
}

void acceptConsent(Hand& hand) {
    tapWhenShown(hand, "button-accept");
}

void pressStart(Hand& hand) {
    hand.tap(awaitScreen(hand, "main")->find("button-start"));
}

void launchIntoFirstLevel(Hand& hand) {
    launch(hand);
    passAgeScreen(hand);
    acceptConsent(hand);
    pressStart(hand);
    awaitObject(hand, "scene-1");
}
