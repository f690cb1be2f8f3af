/*
 * Tweens the walker to the place and clears isBusy before calling arrived, so that arrived can
 * already start the next step.
 */
#include "games/common/stepping.h"

#include "engine/animation/tween.h"

void Stepping::step(Component& game, Object& walker, Vec3 place, Way way, Action arrived) {
    isBusy = true;
    Tween& move = tween(walker).moveTo(place).seconds(way.seconds).ease(way.ease);
    if (way.local)
        move.local();
    move.then(&game, [this, arrived = std::move(arrived)] {
        isBusy = false;
        arrived();
    });
}
