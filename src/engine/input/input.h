#pragma once

#include "engine/input/input_event.h"

#include <span>

struct Finger {
    enum class Phase { began, moved, stationary, ended, cancelled };

    std::int64_t id = 0;
    Vec2 position{0, 0}; ///< Screen pixels from the lower left corner.
    Vec2 delta{0, 0};    ///< Pixels moved since the last frame.
    Phase phase = Phase::began;

    bool lifted() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// What the player does in this frame. Nothing here changes until the next frame begins.
///
/// A finger, button or key changes at most once a frame and further events wait their turn, so a
/// press and release that arrive together show as a press now and a release one frame later.
///
/// While `mostWaiting` events wait, further ones are left out, except those that lift what is held.
/// So a flood of presses, which would take an hour of frames to play out, neither fills the memory
/// nor holds the game back by more than a second, and nothing stays held that was let go.
class Input {
public:
    static constexpr std::size_t maxFingers = 10;
    /// About a second of frames; no hand waits this many events between two frames.
    static constexpr std::size_t mostWaiting = 64;

    /// In the order of their pressing. A finger is listed for the last time in the frame it lifts.
    static std::span<const Finger> fingers();

    /// The main mouse button. A finger never presses it.
    static bool mouseHeld();
    static bool mouseWentDown();
    static bool mouseWentUp();
    /// Screen pixels from the lower left corner.
    static Vec2 mousePosition();
    /// Where the mouse or the first finger was last seen; the screen's centre before either was.
    static Vec2 pointerPosition();

    static bool keyHeld(Key key);
    static bool keyWentDown(Key key);
    static bool keyWentUp(Key key);
    /// UTF-8 typed since the last frame, with a '\b' for each backspace, repeats included.
    static const std::string& typedText();
    /// Text is reported only while this is on. On a phone it shows the keyboard.
    static void setTyping(bool on);

    /// Gravity in units of g along the screen's axes: x is positive when the right edge dips.
    /// Zero on a device without an accelerometer.
    static Vec3 tilt();
    static bool hasTilt();

    /// For back ends: queues an event for the next frame.
    static void post(InputEvent event);
    /// For the frame loop: takes in the queued events.
    static void beginFrame();
};
