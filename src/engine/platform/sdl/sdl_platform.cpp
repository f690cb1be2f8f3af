/*
 * Runs the engine on a real machine through one SDL window. The constructor opens the window,
 * gathers the device facts and measures the screen; after that `waitForFrame` paces the main loop
 * and `poll` drains SDL's queue. Events about the window, the display or the program's life change
 * the facts held here, and the rest go to `postSdlInput` with the latest screen facts. Each
 * measurement starts from the whole window and then takes off the margins, so the steps of
 * `measureScreen` depend on their order.
 */
#include "engine/platform/sdl/sdl_platform.h"

#include "engine/base/log.h"
#include "engine/platform/quit_signal.h"
#include "engine/platform/sdl/sdl_input.h"

#include <SDL.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int maxFrameRate = 60;
constexpr std::chrono::milliseconds framePeriodWhileHidden{100};

PlatformKind platformKind() {
    const std::string name = SDL_GetPlatform();
    if (name == "Android")
        return PlatformKind::android;
    return name == "iOS" ? PlatformKind::iOS : PlatformKind::desktop;
}

/// Takes over a string that SDL allocated.
std::string adopt(char* text) {
    // SDL may return null on failure, which becomes an empty string. The text is copied before it
    // is freed.
    const std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

std::string systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list may be null or its first entry may lack a language; both give "en". The string is
    // copied out before the list is freed.
    const std::string language = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return language;
}

std::string privateFolder(const std::string& title) {
    const std::string folder = adopt(SDL_GetPrefPath("", title.c_str()));
    // Strips the trailing slashes. For an empty folder the search gives `npos`, and adding 1 wraps
    // it to 0, so the result is empty too.
    return folder.substr(0, folder.find_last_not_of('/') + 1);
}

std::string hostName() {
    std::array<char, 256> name{};
    // The last byte is held back and stays zero, so a name that fills the buffer still ends.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

/// The machine's own id is confidential, so what leaves here is a hash that only this program shares.
std::string hashedMachineId(const std::string& title) {
    std::string machineId;
    if (!(std::ifstream("/etc/machine-id") >> machineId))
        return "";
    // With the title in the hash, programs of different titles get different ids on the same
    // machine, while one program gets the same id at every run.
    const std::string text = title + machineId;
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    // Two hex digits for each byte and a closing zero: 16 bytes need 33 characters.
    std::array<char, hash.size() * 2 + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

void openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    // Stops at the first accelerometer that opens. It stays open, and its readings arrive in
    // `poll` as sensor events. With none, no tilt is ever posted.
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index))
            return;
}

class SdlPlatform final : public Platform {
public:
    // The window comes first, since it starts SDL's video, which the driver check and
    // `measureScreen` rely on.
    SdlPlatform(const WindowOptions& options, const std::string& dataFolder)
        : window(GlWindow::onScreen(options)), narrowest(options.narrowest), widest(options.widest) {
        // A negative result alone means failure; 1 says that the library was ready already. This
        // must precede `hashedMachineId` and `secureRandom`, which both use it.
        if (sodium_init() < 0)
            throw std::runtime_error("the system has no source of secure random numbers");
        device.kind = platformKind();
        device.language = systemLanguage();
        device.dataFolder = device.kind == PlatformKind::desktop ? dataFolder : privateFolder(options.title);
        device.name = hostName();
        device.secureId = hashedMachineId(options.title);

        // The X server already sends a window the rest of a drag that began on it. SDL's own capture
        // of the mouse asks the server for it again at every press and waits for the answer, so that a
        // flood of clicks piles up unread and the game stops answering, even to be closed.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
        SDL_SetWindowMinimumSize(window->handle(), 320, 240);
        SDL_GL_SetSwapInterval(1);
        // SDL can have text input on from the start; it stays off here until `setTyping` asks for
        // it.
        SDL_StopTextInput();
        openAccelerometer();
        measureScreen();
    }

    float waitForFrame() override {
        // Frames are due on a fixed beat, so that oversleeping does not add up. Where the swap
        // already waits for a 60 Hz display, the beat has passed and nothing is added.
        const Clock::duration period =
            hidden ? framePeriodWhileHidden : Clock::duration{std::chrono::seconds{1}} / maxFrameRate;
        // If the last frame was due at 100 ms, the next is due at about 116.7. Arriving at 110
        // sleeps the rest; arriving at 130 moves the beat to 130, so lost time is not made up by a
        // burst of quick frames.
        frameDue = std::max(frameDue + period, Clock::now());
        std::this_thread::sleep_until(frameDue);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    }

    void poll() override {
        // Each `SDL_PollEvent` would fetch more from the system, so under a flood of clicks the frame
        // would never end. What arrives while these are handled waits for the next frame instead.
        SDL_PumpEvents();
        std::array<SDL_Event, 256> events;
        int count = 0;
        do {
            // A full array may mean that more is queued: 300 events take two rounds, of 256 and
            // 44. An error gives -1, which counts as no events and ends the loop.
            count = SDL_PeepEvents(events.data(), std::ssize(events), SDL_GETEVENT, SDL_FIRSTEVENT,
                                   SDL_LASTEVENT);
            for (const SDL_Event& event : std::span(events.data(), std::max(count, 0)))
                handle(event);
        } while (count == std::ssize(events));
        // Once set, this stays set, whether a signal or an SDL event asked for it.
        quitRequested = quitRequested || QuitSignal::received();
        hidden = inBackground ||
                 (SDL_GetWindowFlags(window->handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    }

    bool hasAudience() const override { return true; }
    void needGraphics() override {}
    bool takeRepaintRequest() override { return std::exchange(repaintRequested, false); }
    void present() override { SDL_GL_SwapWindow(window->handle()); }

    std::int64_t fileTime() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Date::ticksPerSecond>>;
        const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
        // The system clock counts from the Unix epoch, so that epoch's own file time is added to
        // reach the scale of `Date`.
        return Date::unixEpochFileTime + std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count();
    }

    int secondsAheadOfUtc() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Includes daylight saving when it is in force now, so the value can change during a run.
        return static_cast<int>(local.tm_gmtoff);
    }

    void secureRandom(std::span<std::uint8_t> bytes) override { randombytes_buf(bytes.data(), bytes.size()); }

    bool openAddress(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) == 0)
            return true;
        Log::warning("cannot open {}: {}", address, SDL_GetError());
        return false;
    }

    void keepAwake(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void setTyping(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            inBackground = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            // Coming back also measures and repaints, as the display may have changed in the
            // meantime.
            inBackground = false;
            [[fallthrough]];
        case SDL_WINDOWEVENT:
        case SDL_DISPLAYEVENT:
            measureScreen();
            repaintRequested = true;
            break;
        default:
            postSdlInput(event, screen, pixelsPerPoint);
        }
    }

    void measureScreen() {
        int widthInPoints = 0;
        SDL_GetWindowSize(window->handle(), &widthInPoints, nullptr);
        SDL_GL_GetDrawableSize(window->handle(), &screen.width, &screen.height);
        // The later divisions by the height and the promise in `ScreenFacts` both need at least 1.
        screen.width = std::max(screen.width, 1);
        screen.height = std::max(screen.height, 1);
        // A window 1000 points wide with 2000 pixels gives 2. This needs the full width, so it
        // comes before `leaveMargins` narrows it.
        pixelsPerPoint = static_cast<float>(screen.width) / static_cast<float>(std::max(widthInPoints, 1));

        const int display = SDL_GetWindowDisplayIndex(window->handle());
        if (SDL_GetDisplayDPI(display, nullptr, nullptr, &screen.density) != 0)
            screen.density = 0;
        const SDL_DisplayOrientation turn = SDL_GetDisplayOrientation(display);
        // The window's shape decides between landscape and portrait; the display only tells which
        // way up.
        if (screen.width >= screen.height)
            screen.orientation = turn == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? Orientation::landscapeRight
                                                                           : Orientation::landscapeLeft;
        else
            screen.orientation = turn == SDL_ORIENTATION_PORTRAIT_FLIPPED ? Orientation::portraitUpsideDown
                                                                          : Orientation::portrait;
        leaveMargins();
    }

    void leaveMargins() {
        const Vec2 whole(screen.width, screen.height);
        // What exceeds the permitted shape. With `widest` 2, a window of 2501 by 1000 may use
        // 2000, so 501 are spare across and none upwards.
        const Vec2 spare = whole - glm::min(whole, Vec2(whole.y * widest, whole.x / narrowest));
        // Rounded up so that both sides are equal: 501 spare gives margins of 251 and a screen of
        // 1999. Screen and margins still add up to 2501, which `postSdlInput` counts on.
        screen.marginX = ceilToInt(floorToInt(spare.x) / 2.0);
        screen.marginY = ceilToInt(floorToInt(spare.y) / 2.0);
        screen.width = std::max(screen.width - 2 * screen.marginX, 1);
        screen.height = std::max(screen.height - 2 * screen.marginY, 1);
    }

    std::unique_ptr<GlWindow> window;
    float narrowest, widest;
    Clock::time_point lastFrame = Clock::now();
    // Starts from `lastFrame`, which must therefore be declared before it.
    Clock::time_point frameDue = lastFrame;
    float pixelsPerPoint = 1;
    bool inBackground = false;
    // True from the start, so the first request reports that a repaint is needed.
    bool repaintRequested = true;
};

} // namespace

std::unique_ptr<Platform> openSdlPlatform(const WindowOptions& window, const std::string& dataFolder) {
    return std::make_unique<SdlPlatform>(window, dataFolder);
}
