#pragma once

// For the games in which someone steps from place to place at the press of a button.

#include "playing/play.h"

/// Taps a button `times` times, leaving each step its `seconds`.
inline void tapSteps(Play& play, const char* button, int times, float seconds) {
    for (; times > 0; --times) {
        const float began = play.now();
        play.tap(button);
        // A slow hand has used up the step's time before it lands again.
        play.waitUntil([&] { return play.now() - began > seconds + 0.1f; });
    }
}

/// Steps left or right until `walker` stands at `x`; one step is `stride` units.
inline void walkTo(Play& play, Ref<Object> walker, float x, float stride, float seconds) {
    const int steps = roundHalfEven((x - walker->position().x) / stride);
    if (steps == 0)
        return play.frame();
    tapSteps(play, steps < 0 ? "button-left" : "button-right", std::abs(steps), seconds);
    play.waitUntil([&] { return std::abs(walker->position().x - x) < 1; }, seconds);
}

/// The lowest of the things that are still above `height`; empty when there is none.
inline Ref<Object> nextToArrive(const std::vector<Ref<Object>>& things, float height) {
    Ref<Object> next;
    for (const Ref<Object>& thing : things)
        if (const float y = thing->position().y; y > height && (!next || y < next->position().y))
            next = thing;
    return next;
}
