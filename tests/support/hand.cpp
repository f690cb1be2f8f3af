/*
 * Plays a finger and a keyboard for tests: points of the scene become screen pixels, go to the
 * headless platform, and take effect when a frame runs. press, move and lift leave running the
 * frame to the caller, whereas tap, key, awaitCard and choose run frames themselves. The fingers
 * array records where each finger was last put, and lift reads it.
 */
#include "support/hand.h"

#include "engine/frame.h"
#include "engine/physics/collider.h"
#include "engine/platform/headless/headless.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"

namespace {

Vec2 middleOf(const Object& object) {
    if (const auto collider = object.get<Collider>())
        return object.toWorld(collider->localCentre());
    const auto bounds = pictureBounds(object);
    return bounds ? object.toWorld(bounds->centre) : object.position();
}

Ref<Object> findActive(const char* name) {
    const auto object = Scene::findByName(name);
    if (!object)
        throw std::runtime_error(fmt::format("there is no '{}' to touch", name));
    return object;
}

} // namespace

Target::Target(Ref<Object> target) : object(target), point(middleOf(*target)) {}

Target::Target(const char* name) : Target(findActive(name)) {}

// Remembers the last place, which is what it returns once the object is gone.
Vec2 Target::where() const {
    if (object)
        point = middleOf(*object);
    return point;
}

Vec2 toScreen(Vec2 point) {
    // The last pixel is one less than the size: 639 on a screen 640 wide.
    return glm::clamp(Vec2(Camera::main()->worldToScreen({point, 0})), Vec2{}, Screen::size() - 1.0f);
}

void Hand::frame() {
    if (beforeFrame)
        beforeFrame();
    Frame::run(frameSeconds);
    if (afterFrame)
        afterFrame();
}

void Hand::wait(float seconds) {
    for (int left = roundHalfEven(seconds / frameSeconds); left > 0; --left)
        frame();
}

bool Hand::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: 30 seconds are 1800
    // frames and up to 1801 tests.
    for (int left = roundHalfEven(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Hand::press(Vec2 point, int finger) {
    // A finger that is already down goes up first, so each press starts a new touch.
    lift(finger);
    fingers.at(finger) = point;
    Headless::get().pressFinger(toScreen(point), finger);
}

void Hand::move(Vec2 point, int finger) {
    fingers.at(finger) = point;
    Headless::get().moveFinger(toScreen(point), finger);
}

void Hand::lift(int finger) {
    if (const auto point = std::exchange(fingers.at(finger), std::nullopt))
        Headless::get().liftFinger(toScreen(*point), finger);
}

void Hand::tap(const Target& target) {
    press(target.where());
    frame();
    // 0.04 seconds round to two more frames with the finger down.
    wait(0.04f);
    lift();
    frame();
    frame();
}

void Hand::key(Key key) {
    Headless::get().pressKey(key);
    Headless::get().releaseKey(key);
    frame();
    frame();
}

Ref<Object> Hand::awaitCard(std::string_view name) {
    const auto hasArrived = [name] {
        const auto card = Scene::findByName(name);
        return card && card->find("CONTENT")->localPosition() == Vec3{};
    };
    if (!waitUntil(hasArrived))
        throw std::runtime_error(fmt::format("the card {} did not come", name));
    return Scene::findByName(name);
}

void Hand::choose(std::string_view cardName, std::string_view button) {
    const auto card = awaitCard(cardName);
    tap(card->find(button));
    // A card may be destroyed or only switched off; either counts as closed.
    if (!waitUntil([&] { return !card || !card->isActive(); }, 5))
        throw std::runtime_error(fmt::format("{} did not close {}", button, cardName));
}
