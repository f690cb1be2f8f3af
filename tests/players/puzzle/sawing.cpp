/*
 * Strokes without end around the middle of WORKER, 85 units to the right and left, three times
 * each per stroke.
 */
#include "playing/play.h"

namespace {

void sawToAndFro(Play& play) {
    constexpr float fingerSpeed = 450;
    const Vec2 middle = Target("WORKER").where(), reach{85, 0};
    while (true)
        play.stroke({middle, middle + reach, middle - reach, middle + reach, middle - reach, middle + reach,
                     middle - reach, middle},
                    fingerSpeed);
}

const Player player("GameSawTree", sawToAndFro);

} // namespace
