#pragma once

#include "engine/platform/platform.h"
#include "engine/platform/sdl/gl_window.h"

/// The real machine, with one window. Throws `std::runtime_error` when there is no display or no GL.
/// `dataFolder` is where a desktop keeps what outlives a run; a phone has its own place for that.
std::unique_ptr<Platform> openSdlPlatform(const WindowOptions& window, const std::string& dataFolder);
