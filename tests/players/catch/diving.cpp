/*
 * Plays GameCraftDive by stepping the diver over a grown plant and diving when no obstacle will be
 * in the way. Each turn of the loop acts or lets a frame pass, so the game keeps moving.
 */
#include "playing/play.h"

namespace {

Ref<Object> grownPlant(const Play& play) {
    for (const Ref<Object>& plant : play.childrenOf("PLANTS"))
        if (plant->localScale().x > 0.2f)
            return plant;
    return nullptr;
}

/// Lets a frame pass, to see whether an obstacle is about to cross the way down at `x`.
bool isWayClear(Play& play, float x) {
    const Ref<Object> obstacle = play.tagged("OBSTACLE").front();
    const float before = obstacle->position().x;
    play.frame();
    const float from = obstacle->position().x;
    // Where the obstacle will be in 1.8 s at its present speed: 2 units in a frame of 0.02 s put
    // it 180 further on. The whole stretch between must stay 75 clear of `x`.
    const float to = from + (from - before) / play.frameSeconds() * 1.8f;
    return x < std::min(from, to) - 75 || x > std::max(from, to) + 75;
}

void gather(Play& play) {
    const Ref<Object> diver = play.find("PLAYER");
    while (true) {
        const Ref<Object> plant = grownPlant(play);
        const float way = plant ? plant->position().x - diver->position().x : 0;
        if (!plant) {
            play.frame();
        } else if (std::abs(way) > 70) {
            play.tap(way < 0 ? "button-left" : "button-right");
            play.wait(0.25f);
        } else if (isWayClear(play, plant->position().x)) {
            play.tap("button-take");
            play.wait(1.4f);
        }
    }
}

const Player player("GameCraftDive", gather, doNothing);

} // namespace
