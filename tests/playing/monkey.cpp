/*
 * Plays at random: in a call of `act` the fingers, the mouse and the keys each take their chance,
 * at rates per second that are scaled by the frame's length. Aims come mostly from the running
 * colliders. Whether a finger is down is asked of the shared `Hand`, while the drag goals and the
 * mouse's state are kept here.
 */
#include "playing/monkey.h"

#include "engine/physics/collider.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "flow/game.h"

namespace {

bool leadsOut(const Object& button) {
    return button.name() == "button-menu" || button.name() == "button-replay";
}

bool isOnCard(const Object& object) {
    return object.name().starts_with("MENU-") || (object.parent() && isOnCard(*object.parent()));
}

} // namespace

void Monkey::act(bool mayLeave) {
    if (!Camera::main())
        return;
    for (int finger = 0; finger < std::ssize(dragGoals); ++finger)
        useFinger(finger, mayLeave);
    useMouse(mayLeave);
    useKeys(mayLeave);
}

Vec2 Monkey::anywhere() {
    const Vec2 half = Camera::main()->viewSize() / 2.0f;
    return {random.real(-half.x, half.x), random.real(-half.y, half.y)};
}

Vec2 Monkey::somethingTouchable(bool mayLeave) {
    // The upper bound of `integer` is left out, as the index below shows, so this is one chance in
    // two, and the pause button is spared seven times in eight.
    const bool aimAtCard = Game::pauseCount > 0 && random.integer(0, 2) == 0;
    std::vector<Ref<Object>> things;
    for (const Collider* collider : Collider::running()) {
        Object& thing = collider->object();
        const bool spared =
            leadsOut(thing) ? !mayLeave : thing.name() == "button-pause" && random.integer(0, 8) > 0;
        if (!spared && (!aimAtCard || isOnCard(thing)))
            things.emplace_back(thing);
    }
    if (things.empty() || random.integer(0, 4) == 0)
        return anywhere();
    return Target(things[random.integer(0, static_cast<int>(things.size()))]).where();
}

void Monkey::useFinger(int finger, bool mayLeave) {
    auto& goal = dragGoals[finger];
    const auto place = hand.finger(finger);
    if (!place) {
        if (!happens(finger == 0 ? 8 : 0.5f))
            return;
        hand.press(somethingTouchable(mayLeave), finger);
        goal = random.integer(0, 3) == 0 ? std::optional(somethingTouchable(mayLeave)) : std::nullopt;
    } else if (happens(goal ? 2 : 12)) {
        // A finger without a goal lifts about 12 times a second, which makes a tap; one that drags
        // stays down for half a second on average.
        hand.lift(finger);
    } else if (goal) {
        // Covers a share of the way that is left, a sixth at 60 frames a second. The clamp keeps a
        // long frame from overshooting the goal.
        hand.move(glm::mix(*place, *goal, clamp01(10 * hand.frameSeconds)), finger);
    }
}

void Monkey::useMouse(bool mayLeave) {
    if (!happens(mouseDown ? 6 : 0.3f))
        return;
    mouseDown = !mouseDown;
    // Chosen anew for the release too, so a click may end on another thing than it began on.
    const Vec2 pixel = toScreen(somethingTouchable(mayLeave));
    if (mouseDown)
        Headless::get().pressMouse(pixel);
    else
        Headless::get().releaseMouse(pixel);
}

void Monkey::useKeys(bool mayLeave) {
    constexpr Key keys[] = {Key::up, Key::down, Key::left, Key::right, Key::enter, Key::home, Key::menu};
    const auto press = [](Key key) {
        Headless::get().pressKey(key);
        Headless::get().releaseKey(key);
    };
    if (happens(3))
        press(keys[random.integer(0, std::size(keys))]);
    // On a card the back key leaves the level.
    if (happens(Game::pauseCount > 0 && !mayLeave ? 0.005f : 0.05f))
        press(Key::back);
}
