/*
 * Follows each obstacle's gap to its runner from frame to frame and returns the first to cross the
 * warning distance.
 */
#include "players/runner/approach.h"

#include <map>

Ref<Object> awaitArrival(Play& play, const std::function<Ref<Object>(const Object&)>& runnerInItsWay) {
    constexpr float warning = 0.92f; // Seconds.
    std::map<int, float> lastGaps;
    for (;; play.frame()) {
        for (const Ref<Object>& obstacle : play.tagged("OBSTACLE")) {
            const float gap = obstacle->position().x - runnerInItsWay(*obstacle)->position().x;
            // A new obstacle's last gap reads 0, so one still ahead cannot trigger on first sight.
            const float lastGap = std::exchange(lastGaps[obstacle->id()], gap);
            // Closing 10 units in a 0.02 s frame is 500 a second, so the reach is 460.
            const float reach = (lastGap - gap) / play.frameSeconds() * warning;
            if (gap <= reach && lastGap > reach)
                return obstacle;
        }
    }
}
