#pragma once

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

#include <memory>

/// Everything the engine needs from the machine. Game code goes through `Screen`, `Device` and
/// `Input`; only the engine and the program's start-up speak to a back end.
class Platform {
public:
    struct ScreenFacts {
        int width = 1024; ///< Pixels, at least 1.
        int height = 768;
        int marginX = 0; ///< Pixels of the window that stay empty on each side of the screen.
        int marginY = 0;
        float density = 0; ///< Pixels per inch; 0 when unknown.
        Orientation orientation = Orientation::landscapeLeft;
    };

    struct DeviceFacts {
        PlatformKind kind = PlatformKind::desktop;
        std::string language = "en";
        std::string dataFolder = ".";
        std::string name;
        std::string secureId;
    };

    /// The headless back end until another is installed.
    static Platform& current();
    /// Must come before anything is drawn.
    static void install(std::unique_ptr<Platform> platform);

    virtual ~Platform() = default;

    ScreenFacts screen;
    DeviceFacts device;
    bool hidden = false; ///< Minimised or in the background.
    bool quitRequested = false;

    /// Waits until the next frame is due; returns the seconds since the last one.
    virtual float waitForFrame() = 0;
    /// Brings the facts above up to date and posts what the player did to `Input`.
    virtual void poll() = 0;

    /// False when nobody watches or listens: frames are then not drawn and no sound device is opened.
    virtual bool hasAudience() const = 0;
    /// Makes a GL ES 3 context current. Throws `std::runtime_error` when there is none to be had.
    virtual void needGraphics() = 0;
    /// True, once, after the window lost what it showed.
    virtual bool takeRepaintRequest() = 0;
    /// Shows what was drawn.
    virtual void present() = 0;

    virtual std::int64_t fileTime() const = 0;
    virtual int secondsAheadOfUtc() const = 0;
    virtual void secureRandom(std::span<std::uint8_t> bytes) = 0;
    virtual bool openAddress(const std::string& address) = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void setTyping(bool on) = 0;
};
