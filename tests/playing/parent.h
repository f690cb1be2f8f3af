#pragma once

#include "support/hand.h"

/// A grown-up beside the child, who closes every full-screen advertisement by its close button once
/// it has been seen for a moment. It touches with a finger of its own, so that a gesture of the
/// player's goes on meanwhile, and it only looks at the screen.
class Parent {
public:
    explicit Parent(Hand& hand) : hand(hand) {}

    /// Call after every frame.
    void watch();
    int adsClosed() const { return closed; }

private:
    Hand& hand;
    bool isClosing = false; ///< While its own tap lets frames pass.
    int closed = 0;
};
