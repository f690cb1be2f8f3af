/*
 * Moves three clocks together, once per call of advance, so that readers see the same times until
 * the next one. The real step feeds the game clock, and the game step feeds the play clock.
 */
#include "engine/base/time.h"

#include "engine/base/resets.h"

#include <algorithm>

namespace Time {
namespace {

/// Sums in double precision, so that hours of small steps do not drift.
struct Clock {
    double total = 0;
    double step = 0;

    void advance(double seconds) {
        step = seconds;
        total += seconds;
    }
};

Clock gameClock, playClock, realClock;
int frameNumber = 0;
float timeScale = 1;
bool playHeld = false;

const Resets::Entry restartClocks(Resets::Stage::engine, [] {
    gameClock = playClock = realClock = {};
    frameNumber = 0;
    timeScale = 1;
    playHeld = false;
});

} // namespace

float now() {
    return static_cast<float>(gameClock.total);
}

float delta() {
    return static_cast<float>(gameClock.step);
}

float playNow() {
    return static_cast<float>(playClock.total);
}

float playDelta() {
    // Checks the flag again, so a hold set during a frame shows at once, though the total already
    // includes that frame's step.
    return playHeld ? 0 : static_cast<float>(playClock.step);
}

float real() {
    return static_cast<float>(realClock.total);
}

float realDelta() {
    return static_cast<float>(realClock.step);
}

int frame() {
    return frameNumber;
}

float scale() {
    return timeScale;
}

void setScale(float scale) {
    // A negative scale becomes 0, so game time can stop but never run backwards.
    timeScale = std::max(scale, 0.0f);
}

void hold(bool held) {
    playHeld = held;
}

bool isHeld() {
    return playHeld;
}

void advance(double realSeconds) {
    ++frameNumber;
    realClock.advance(realSeconds);
    // The cap comes before the scale: a stall of 0.5 s at scale 2 gives a step of 0.2.
    gameClock.advance(std::min<double>(realSeconds, longestFrame) * timeScale);
    playClock.advance(playHeld ? 0 : gameClock.step);
}

} // namespace Time
