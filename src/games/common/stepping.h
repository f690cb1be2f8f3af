#pragma once

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"

class Object;

/// The steps of a walker that goes from place to place: each step is one tween to its place, and the
/// walker is busy from the start of a step until it arrives. What plays on the way, and when a step
/// may start, is for the game to say.
class Stepping {
public:
    struct Way {
        float seconds = 1;
        bool local = false; ///< The place is in the walker's parent's space, not in the world's.
        Ease ease = Ease::linear;
    };

    /// A step under way, or a `hold` not yet let go.
    bool busy() const { return isBusy; }
    /// Sets out for `place`, in place of any step under way, whose arrival is then never called. On
    /// arrival the walker is no longer busy, and then `arrived` runs. The game owns the step.
    void step(Component& game, Object& walker, Vec3 place, Way way, Action arrived = {});
    /// Keeps the walker busy with something other than a step, until `letGo`.
    void hold() { isBusy = true; }
    void letGo() { isBusy = false; }

private:
    bool isBusy = false;
};
