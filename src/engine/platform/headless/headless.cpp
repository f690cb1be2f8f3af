/*
 * Stands in for a real device without a visible window. Input calls post the same kinds of event
 * that fingers, mouse and keys would, the clock follows the game's real time from a date that can
 * be set, and addresses to be opened are just recorded.
 */
#include "engine/platform/headless/headless.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/gl_window.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::int64_t ticksSinceStart() {
    // Computed in double, because ticks soon need more than the seven or so digits of a float.
    return std::llround(static_cast<double>(Time::real()) * Date::ticksPerSecond);
}

} // namespace

Headless& Headless::get() {
    // Throws `std::bad_cast` when the current platform is another one.
    return dynamic_cast<Headless&>(current());
}

Headless::Headless() {
    device.language = "ru";
    device.name = "headless";
    device.secureId = "0123456789abcdef";
}

Headless::~Headless() = default;

void Headless::resize(int width, int height) {
    screen.width = width;
    screen.height = height;
    // A square screen counts as landscape.
    screen.orientation = width >= height ? Orientation::landscapeLeft : Orientation::portrait;
}

void Headless::setUtcDate(const Date& date) {
    // Takes off the time already run, which `fileTime` adds again. Set 5 seconds in, the start is
    // 50,000,000 ticks before `date`, so the clock reads `date` now and runs on from there.
    fileTimeAtStart = date.fileTime() - ticksSinceStart();
}

void Headless::pressFinger(Vec2 position, int finger) {
    Input::post(FingerEvent{PointerAction::press, finger, position});
}

void Headless::moveFinger(Vec2 position, int finger) {
    Input::post(FingerEvent{PointerAction::move, finger, position});
}

void Headless::liftFinger(Vec2 position, int finger) {
    Input::post(FingerEvent{PointerAction::release, finger, position});
}

void Headless::cancelFinger(int finger) {
    Input::post(FingerEvent{PointerAction::cancel, finger, {0, 0}});
}

void Headless::pressMouse(Vec2 position) {
    Input::post(MouseEvent{PointerAction::press, position});
}

void Headless::moveMouse(Vec2 position) {
    Input::post(MouseEvent{PointerAction::move, position});
}

void Headless::releaseMouse(Vec2 position) {
    Input::post(MouseEvent{PointerAction::release, position});
}

void Headless::pressKey(Key key) {
    Input::post(KeyEvent{key, true});
    // Backspace also arrives as text, after its key event, so text input sees the deletion in
    // order with the letters.
    if (key == Key::backspace)
        type("\b");
}

void Headless::releaseKey(Key key) {
    Input::post(KeyEvent{key, false});
}

void Headless::type(std::string text) {
    Input::post(TextEvent{std::move(text)});
}

void Headless::tilt(Vec3 acceleration) {
    Input::post(TiltEvent{acceleration});
}

void Headless::needGraphics() {
    // Made at the first request and then kept, so further calls cost nothing and runs without
    // drawing need no GL.
    if (!offscreen)
        offscreen = GlWindow::offscreen();
}

std::int64_t Headless::fileTime() const {
    return fileTimeAtStart + ticksSinceStart();
}

void Headless::secureRandom(std::span<std::uint8_t> bytes) {
    // Seeded with a running count: successive calls give different bytes, yet the same order of
    // calls gives the same bytes in each run.
    std::mt19937_64 generator(++randomRequests);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(generator()); });
}

bool Headless::openAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}
