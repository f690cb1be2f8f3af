#include "playing/play.h"

namespace {

/// Follows the pointing hand along the track.
void keepLevel(Play& play) {
    const Ref<Object> advice = play.find("advice");
    while (true)
        play.steer(Vec2(advice->position()));
}

void leanOver(Play& play) {
    while (true)
        play.steer(Vec2(400, -280));
}

const Player player("GameBallance", keepLevel, leanOver);

} // namespace
