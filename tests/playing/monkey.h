#pragma once

#include "engine/base/random.h"
#include "support/hand.h"

/// Touches, drags, clicks and presses keys at random, with several fingers.
class Monkey {
public:
    Monkey(Hand& hand, std::uint64_t seed) : hand(hand), random(seed) {}

    /// What it does before one frame. Unless `mayLeave`, it mostly spares the ways out of a level,
    /// so that it gets to see the play.
    void act(bool mayLeave);

private:
    /// Whether something that happens so many times a second happens in this frame.
    bool happens(float timesASecond) { return random.real(0, 1) < timesASecond * hand.frameSeconds; }
    Vec2 anywhere();
    Vec2 somethingTouchable(bool mayLeave);
    void useFinger(int finger, bool mayLeave);
    void useMouse(bool mayLeave);
    void useKeys(bool mayLeave);

    Hand& hand;
    RandomStream random;
    std::array<std::optional<Vec2>, 3> dragGoals; ///< Of each finger; none while it only taps.
    bool mouseDown = false;
};
