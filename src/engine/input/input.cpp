/*
 * Turns events that arrive at any time into a state that stands still for a frame. Posting adds to
 * a queue; beginning a frame clears the marks of the last one and applies events from the front
 * until one has to wait, which holds back all those behind it. The getters report the applied
 * state. Beside it, `heldAfterQueue` runs ahead of that state, as if the queue were already played
 * out, and decides what a full queue must still accept.
 */
#include "engine/input/input.h"

#include "engine/base/resets.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

struct Switch {
    bool held = false;
    bool changed = false; ///< In this frame.

    bool wentDown() const { return held && changed; }
    bool wentUp() const { return !held && changed; }

    // Setting the same value again leaves `changed` false, so a repeated key-down is no second
    // press.
    void set(bool down) {
        changed = down != held;
        held = down;
    }
};

/// What is held once every queued event is taken: the mouse button, keys and fingers that went
/// down and have not yet come up.
struct HeldAfterQueue {
    bool mouse = false;
    std::set<Key> keys;
    std::set<std::int64_t> fingers;

    /// Whether `event` brings up something that is held, and so must be kept whatever the queue holds.
    bool lifts(const InputEvent& event) const {
        // A release of something that is not held lifts nothing, so a full queue may leave it out.
        if (const auto* mouseEvent = std::get_if<MouseEvent>(&event))
            return mouse && mouseEvent->action == PointerAction::release;
        if (const auto* key = std::get_if<KeyEvent>(&event))
            return !key->down && keys.contains(key->key);
        if (const auto* finger = std::get_if<FingerEvent>(&event))
            return fingers.contains(finger->id) &&
                   (finger->action == PointerAction::release || finger->action == PointerAction::cancel);
        return false;
    }

    // Has to see every event that enters the queue and no other, or `lifts` would judge by a wrong
    // state.
    void follow(const InputEvent& event) {
        if (const auto* mouseEvent = std::get_if<MouseEvent>(&event)) {
            // Anything but a press lets the button go, a cancel included.
            if (mouseEvent->action != PointerAction::move)
                mouse = mouseEvent->action == PointerAction::press;
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->down)
                keys.insert(key->key);
            else
                keys.erase(key->key);
        } else if (const auto* finger = std::get_if<FingerEvent>(&event)) {
            if (finger->action == PointerAction::press)
                fingers.insert(finger->id);
            else if (finger->action != PointerAction::move)
                fingers.erase(finger->id);
        }
    }
};

/// Each `take` applies an event, or returns false when it has to wait for the next frame.
struct InputState {
    std::deque<InputEvent> queue;
    HeldAfterQueue heldAfterQueue;
    std::vector<Finger> fingers;
    Switch mouse;
    Vec2 mousePosition{0, 0};
    std::optional<Vec2> pointerPosition;
    std::map<Key, Switch> keys;
    std::string typedText;
    std::optional<Vec3> tilt;

    void forgetLastFrame() {
        // Lifted fingers go before the phases are reset; afterwards they would look stationary and
        // stay in the list for good.
        std::erase_if(fingers, [](const Finger& finger) { return finger.lifted(); });
        for (Finger& finger : fingers) {
            // This also lets a finger that has just begun accept further events, which `take`
            // refuses while its phase is `began`.
            finger.phase = Finger::Phase::stationary;
            finger.delta = {0, 0};
        }
        mouse.changed = false;
        for (auto& [code, key] : keys)
            key.changed = false;
        typedText.clear();
    }

    // Events of a finger that is not listed are used up without effect, unless they are a press
    // with room left. So the moves of an eleventh finger neither show nor block the queue.
    bool take(const FingerEvent& event) {
        const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
        if (finger == fingers.end()) {
            if (event.action == PointerAction::press && fingers.size() < Input::maxFingers)
                fingers.push_back({.id = event.id, .position = event.position});
        } else if (finger->phase == Finger::Phase::began || finger->lifted()) {
            // Even a move waits here, so the press is seen for one frame at the place where it
            // happened.
            return false;
        } else {
            follow(*finger, event);
        }
        if (!fingers.empty())
            pointerPosition = fingers.front().position;
        return true;
    }

    // Several moves may fall into one frame and add up: moves by 3 and 4 pixels give a delta of 7.
    // A cancel keeps the last position, since the one it carries is not used.
    static void follow(Finger& finger, const FingerEvent& event) {
        if (event.action == PointerAction::cancel) {
            finger.phase = Finger::Phase::cancelled;
            return;
        }
        if (event.action == PointerAction::release)
            finger.phase = Finger::Phase::ended;
        else if (event.position != finger.position)
            finger.phase = Finger::Phase::moved;
        // Must come before the position is overwritten, since it measures from the old one.
        finger.delta += event.position - finger.position;
        finger.position = event.position;
    }

    bool take(const MouseEvent& event) {
        // Moves wait too, so that a click is seen where it happened.
        if (mouse.changed)
            return false;
        // A move must not reach `set`, where it would count as a release.
        if (event.action != PointerAction::move)
            mouse.set(event.action == PointerAction::press);
        pointerPosition = mousePosition = event.position;
        return true;
    }

    bool take(const KeyEvent& event) {
        // Each key has its own switch, so different keys can change in the same frame.
        Switch& key = keys[event.key];
        if (key.changed)
            return false;
        key.set(event.down);
        return true;
    }

    bool take(const TextEvent& event) {
        typedText += event.text;
        return true;
    }

    bool take(const TiltEvent& event) {
        // Tilt never waits; of several readings in one frame the last one stays.
        tilt = event.acceleration;
        return true;
    }
};

InputState input;
// Replaces the queue and `heldAfterQueue` together, so that the two still agree.
const Resets::Entry forgetInput(Resets::Stage::engine, [] { input = {}; });

} // namespace

std::span<const Finger> Input::fingers() {
    return input.fingers;
}

bool Input::mouseHeld() {
    return input.mouse.held;
}

bool Input::mouseWentDown() {
    return input.mouse.wentDown();
}

bool Input::mouseWentUp() {
    return input.mouse.wentUp();
}

Vec2 Input::mousePosition() {
    return input.mousePosition;
}

Vec2 Input::pointerPosition() {
    return input.pointerPosition.value_or(Screen::size() / 2.0f);
}

bool Input::keyHeld(Key key) {
    // Asking for a key that was never seen adds it to the map as a released one.
    return input.keys[key].held;
}

bool Input::keyWentDown(Key key) {
    return input.keys[key].wentDown();
}

bool Input::keyWentUp(Key key) {
    return input.keys[key].wentUp();
}

const std::string& Input::typedText() {
    return input.typedText;
}

void Input::setTyping(bool on) {
    Platform::current().setTyping(on);
}

Vec3 Input::tilt() {
    return input.tilt.value_or(Vec3{0, 0, 0});
}

bool Input::hasTilt() {
    return input.tilt.has_value();
}

void Input::post(InputEvent event) {
    // A press left out takes its release with it, since the release then lifts nothing.
    if (input.queue.size() >= mostWaiting && !input.heldAfterQueue.lifts(event))
        return;
    // Must come before the next line, which moves the event away.
    input.heldAfterQueue.follow(event);
    input.queue.push_back(std::move(event));
}

void Input::beginFrame() {
    input.forgetLastFrame();
    const auto take = [](const auto& event) { return input.take(event); };
    // A refused event stays at the front, so the order is kept: press, release and press of one
    // key, posted together, take three frames.
    while (!input.queue.empty() && std::visit(take, input.queue.front()))
        input.queue.pop_front();
}
