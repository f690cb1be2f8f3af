#include "engine/platform/sdl/gl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// With no display SDL quietly picks a driver that shows nothing. That is right only on request.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::onScreen(const WindowOptions& options) {
    // The program's own handlers end it, however full the queue of events (`QuitSignal`).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> result(new GlWindow);
    if (fellBackToNoDisplay())
        throw std::runtime_error("there is no display to open a window on");
    result->open(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                              (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    return result;
}

std::unique_ptr<GlWindow> GlWindow::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls events here, so an interrupt must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> result(new GlWindow);
    result->open({.title = "", .width = 1, .height = 1}, SDL_WINDOW_HIDDEN);
    return result;
}

GlWindow::GlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

GlWindow::~GlWindow() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::open(const WindowOptions& options, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The video and the GL driver stay up until the process ends. Closing the last window would
    // unload the driver, which loses memory that it still refers to, and a process that opens windows
    // one after another, as the tests do, would load it again for each.
    static const bool staysUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)staysUp;

    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags | SDL_WINDOW_OPENGL);
    if (window)
        context = SDL_GL_CreateContext(window);
    if (!context)
        fail("OpenGL ES 3.0 is not available");
}
