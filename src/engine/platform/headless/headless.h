#pragma once

#include "engine/input/key.h"
#include "engine/platform/platform.h"

#include <vector>

class GlWindow;

/// A machine that a test or tool scripts. It never waits, and touches GL only when asked for a
/// picture. Set `screen`, `device` and `hidden` as the case needs.
class Headless final : public Platform {
public:
    /// The current platform; throws when that is another back end.
    static Headless& get();

    Headless();
    ~Headless() override;

    float frameSeconds = 1.0f / 60; ///< How long each frame of the main loop seems to take.
    int utcOffsetSeconds = 0;       ///< How far local time is ahead of UTC.

    std::vector<std::string> openedAddresses;
    bool keptAwake = false;
    bool typing = false;

    /// Also turns the orientation to match.
    void resize(int width, int height);
    /// From here the date advances with real time.
    void setUtcDate(const Date& date);

    /// Input shows in the next frame. Positions are screen pixels from the lower left corner.
    void pressFinger(Vec2 position, int finger = 0);
    void moveFinger(Vec2 position, int finger = 0);
    void liftFinger(Vec2 position, int finger = 0);
    void cancelFinger(int finger = 0);
    void pressMouse(Vec2 position);
    void moveMouse(Vec2 position);
    void releaseMouse(Vec2 position);
    void pressKey(Key key);
    void releaseKey(Key key);
    void type(std::string text);
    void tilt(Vec3 acceleration);

    float waitForFrame() override { return frameSeconds; }
    void poll() override {}
    bool hasAudience() const override { return false; }
    void needGraphics() override;
    bool takeRepaintRequest() override { return false; }
    void present() override {}
    std::int64_t fileTime() const override;
    int secondsAheadOfUtc() const override { return utcOffsetSeconds; }
    /// Repeatable, like all else here, and so no secret.
    void secureRandom(std::span<std::uint8_t> bytes) override;
    bool openAddress(const std::string& address) override;
    void keepAwake(bool on) override { keptAwake = on; }
    void setTyping(bool on) override { typing = on; }

private:
    std::int64_t fileTimeAtStart = Date{2024, 6, 1, 12}.fileTime();
    std::uint64_t randomRequests = 0;
    std::unique_ptr<GlWindow> offscreen;
};
