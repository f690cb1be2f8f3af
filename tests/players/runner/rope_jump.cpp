/*
 * Compares the jumper's height with the next target's holds, then climbs, descends or jumps; the
 * other player jumps regardless.
 */
#include "playing/play.h"

namespace {

/// How far up the nearest hold of the next target is; below 0 when it is lower.
float riseToNext(Play& play, Vec3 jumper) {
    // Targets must be listed from left to right for the first match to be the nearest, and one
    // must lie more than 100 units ahead.
    const auto targets = play.childrenOf("TARGETS");
    Ref<Object> hold = *std::ranges::find_if(
        targets, [&](const Ref<Object>& target) { return target->position().x > jumper.x + 100; });
    // Goes down the chain of holds: from height 0, holds at 120, 60 and 20 give 20, which counts
    // as level.
    while (hold->child(0) && hold->position().y > jumper.y + 40)
        hold = hold->child(0);
    return hold->position().y - jumper.y;
}

void climbLevelAndJump(Play& play) {
    while (true) {
        const float rise = riseToNext(play, play.find("JUMPER")->position());
        const bool level = std::abs(rise) < 40;
        play.tap(level ? "button-jump" : rise > 0 ? "button-up" : "button-down");
        play.wait(level ? 1.5f : 0.6f);
    }
}

void onlyJump(Play& play) {
    while (true)
        play.tap("button-jump");
}

const Player player("GameRopeJump", climbLevelAndJump, onlyJump);

} // namespace
