/*
 * Drives the real SDL platform without a visible window by pushing SDL events and turning the main
 * loop once for each. The fixture installs the platform before each test, and the tests then read
 * the results from Input and Screen. Since input is taken in during a turn, a state such as a
 * button having just gone down is checked right after the turn that received it.
 */
#include "engine/input/input.h"
#include "engine/main_loop.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "support/stage.h"

#include <SDL2/SDL.h>

#include <chrono>

namespace {

class SdlBackEnd : public testing::Test {
protected:
    SdlBackEnd() {
        // The hint has to be set before the platform opens its video, which is when SDL reads it.
        // The override priority keeps an environment variable from choosing another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The last two numbers are the narrowest and the widest shape of the picture, width over
        // height.
        Platform::install(openSdlPlatform({"test", 400, 300, false, 4.0f / 3, 2}, "."));
    }

    bool turnWith(SDL_Event event) {
        SDL_PushEvent(&event);
        return loop.turn();
    }

    void pressMouse(Uint32 mouse, Uint8 button) {
        // The fields are filled in SDL's own order, ending with x = 30 and y = 100. SDL counts y
        // from the top, so in a window 300 high the game sees 300 - 100 = 200.
        turnWith({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, button, SDL_PRESSED, 1, 0, 30, 100}});
    }

    MainLoop loop;
};

} // namespace

TEST_F(SdlBackEnd, OnlyTheRealMainButtonIsTheMouse) {
    // SDL marks mouse events it makes out of touches with this id, and they must not count as a
    // press.
    pressMouse(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    pressMouse(0, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Input::mouseHeld());

    pressMouse(0, SDL_BUTTON_LEFT);
    EXPECT_TRUE(Input::mouseWentDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 200));
}

// A window of 400 by 500 is too narrow, so the picture is 400 / (4/3) = 300 high with margins of
// 100 above and below, and the mouse lies on its top edge. One of 640 by 300 is too wide, so the
// picture is 600 across and x becomes 30 - 20 = 10.
TEST_F(SdlBackEnd, AWindowOfAnUnfitShapeGetsMarginsAndTheMouseCountsFromThem) {
    const struct {
        glm::ivec2 window;
        Vec2 screen, mouse;
    } cases[] = {
        {{400, 500}, {400, 300}, {30, 300}},
        {{640, 300}, {600, 300}, {10, 200}},
        {{500, 300}, {500, 300}, {30, 200}},
    };
    for (const auto& [window, screen, mouse] : cases) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), window.x, window.y);
        pressMouse(0, SDL_BUTTON_LEFT);
        EXPECT_EQ(Screen::size(), screen);
        EXPECT_EQ(Input::mousePosition(), mouse);
    }
}

TEST_F(SdlBackEnd, KeysArriveUnderTheGamesCodes) {
    const std::pair<SDL_Keycode, int> codes[] = {
        {SDLK_ESCAPE, 27}, {SDLK_HOME, 278}, {SDLK_MENU, 319},     {SDLK_LEFT, 276},  {SDLK_RIGHT, 275},
        {SDLK_UP, 273},    {SDLK_DOWN, 274}, {SDLK_KP_ENTER, 271}, {SDLK_RETURN, 13},
    };
    for (const auto& [symbol, code] : codes) {
        // Zeroed, so the event is no repeat and carries no scancode: the key has to be recognised
        // by its symbol.
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = symbol;
        turnWith(event);
        EXPECT_TRUE(Input::keyWentDown(static_cast<Key>(code))) << code;
    }
}

TEST_F(SdlBackEnd, TheFrameRateIsCappedAndClosingEndsTheLoop) {
    loop.turn();
    const auto start = std::chrono::steady_clock::now();
    // 13 turns in no less than 150 milliseconds allow about 87 a second at most. There is no upper
    // limit on the time, so a slow machine does not fail the test.
    for (int frame = 0; frame < 13; ++frame)
        loop.turn();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_FALSE(turnWith({.type = SDL_QUIT}));
}
