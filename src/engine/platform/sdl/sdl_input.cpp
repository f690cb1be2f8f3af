/*
 * Turns one SDL event into the engine's own input events and posts them to `Input`. `postSdlInput`
 * chooses by event type and drops what it does not know. Finger and mouse positions are converted
 * to pixels from the screen's lower left corner, less the margins, and sensor readings are turned
 * to suit the orientation. No state is kept between calls, so the caller passes the current screen
 * facts each time.
 */
#include "engine/platform/sdl/sdl_input.h"

#include "engine/input/input.h"

#include <SDL.h>

#include <utility>

namespace {

// Two codes may share one `Key`, as Escape and the phone's back button do. A code that is not
// listed posts no `KeyEvent`.
constexpr std::pair<SDL_Keycode, Key> keyCodes[] = {
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_TAB, Key::tab},
    {SDLK_RETURN, Key::enter},
    {SDLK_ESCAPE, Key::back},
    {SDLK_AC_BACK, Key::back},
    {SDLK_SPACE, Key::space},
    {SDLK_DELETE, Key::delete_},
    {SDLK_KP_ENTER, Key::keypadEnter},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_RIGHT, Key::right},
    {SDLK_LEFT, Key::left},
    {SDLK_HOME, Key::home},
    {SDLK_AC_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_MENU, Key::menu},
    {SDLK_APPLICATION, Key::menu},
};

void postKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    for (const auto& [code, key] : keyCodes)
        if (code == event.keysym.sym && !event.repeat)
            Input::post(KeyEvent{key, down});
    // Unlike the `KeyEvent` above, this is posted for repeats too, so holding backspace goes on
    // erasing.
    if (down && event.keysym.sym == SDLK_BACKSPACE)
        Input::post(TextEvent{"\b"});
}

/// The sensor measures the push against gravity along the upright device's axes.
Vec3 tiltOnScreen(const SDL_SensorEvent& event, Orientation orientation) {
    // Upright and at rest the sensor reads about (0, 9.8, 0), which becomes (0, -1, 0): down, in
    // units of g.
    const Vec3 gravity = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
    switch (orientation) {
    case Orientation::portrait:
        break;
    case Orientation::portraitUpsideDown:
        return {-gravity.x, -gravity.y, gravity.z};
    case Orientation::landscapeLeft:
        return {-gravity.y, gravity.x, gravity.z};
    case Orientation::landscapeRight:
        return {gravity.y, -gravity.x, gravity.z};
    }
    return gravity;
}

} // namespace

void postSdlInput(const SDL_Event& event, const Platform::ScreenFacts& screen, float pixelsPerPoint) {
    const Vec2 margins(screen.marginX, screen.marginY);
    // Finger positions are fractions of the whole window, margins included. With a screen 800 wide
    // and margins of 100, a finger at 0.5 is at 500 in the window and 400 on the screen.
    const Vec2 window = Vec2(screen.width, screen.height) + 2.0f * margins;
    // SDL counts from the window's top left corner.
    const auto onScreen = [&](Vec2 pixels) { return Vec2(pixels.x, window.y - pixels.y) - margins; };
    const auto postFinger = [&](PointerAction action) {
        // A laptop's touchpad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Input::post(FingerEvent{action, event.tfinger.fingerId,
                                    onScreen(Vec2(event.tfinger.x, event.tfinger.y) * window)});
    };
    const auto postMouse = [&](PointerAction action, const auto& mouse) {
        // SDL also makes mouse events out of touches; without this check one tap would be posted
        // twice.
        if (mouse.which != SDL_TOUCH_MOUSEID)
            Input::post(MouseEvent{action, onScreen(Vec2(mouse.x, mouse.y) * pixelsPerPoint)});
    };

    switch (event.type) {
    case SDL_FINGERDOWN:
        return postFinger(PointerAction::press);
    case SDL_FINGERMOTION:
        return postFinger(PointerAction::move);
    case SDL_FINGERUP:
        return postFinger(PointerAction::release);
    case SDL_MOUSEMOTION:
        return postMouse(PointerAction::move, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            postMouse(event.button.state == SDL_PRESSED ? PointerAction::press : PointerAction::release,
                      event.button);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return postKey(event.key);
    case SDL_TEXTINPUT:
        return Input::post(TextEvent{event.text.text});
    case SDL_SENSORUPDATE:
        return Input::post(TiltEvent{tiltOnScreen(event.sensor, screen.orientation)});
    }
}
