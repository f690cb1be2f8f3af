#pragma once

#include <memory>
#include <string>

struct SDL_Window;

struct WindowOptions {
    std::string title;
    int width = 1024; ///< Desktop points; a dense display has several pixels to each.
    int height = 768;
    bool fullscreen = false;
    /// Width over height. In a window beyond these the screen keeps that shape, between two margins.
    float narrowest = 0.1f;
    float widest = 10;
};

/// A window with a current GL ES 3 context. Opening one throws `std::runtime_error`, with a line
/// fit for the player, when there is no display or no GL.
class GlWindow {
public:
    static std::unique_ptr<GlWindow> onScreen(const WindowOptions& options);
    /// Needs no display.
    static std::unique_ptr<GlWindow> offscreen();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window; }

private:
    GlWindow();
    void open(const WindowOptions& options, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
