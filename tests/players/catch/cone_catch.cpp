/*
 * Plays GameCatchSishki by walking to the cone that will arrive next at the bag's height, or, to
 * lose, one cone's spacing beside it.
 */
#include "games/catch/cone_catch.h"

#include "players/catch/stepping.h"

namespace {

constexpr float coneSpacing = 150;

/// Stands `aside` units nearer to the middle than the next cone.
void meetCones(Play& play, float aside) {
    const auto& game = play.settings<GameCatchSishki>();
    const Ref<Object> owl = play.find(game.walkerName);
    const float bagHeight = play.find(game.catcherName)->position().y;
    while (true) {
        if (const Ref<Object> cone = nextToArrive(play.tagged(game.itemsTag), bagHeight)) {
            const float x = cone->position().x;
            // With `aside` at 150, a cone at -300 sends the walker to -150, and one at 300 to 150.
            walkTo(play, owl, x - std::copysign(aside, x), coneSpacing, game.moveTime);
        } else {
            // Without a frame here the loop would spin with the game's time standing still.
            play.frame();
        }
    }
}

const Player player(
    "GameCatchSishki", [](Play& play) { meetCones(play, 0); },
    [](Play& play) { meetCones(play, coneSpacing); });

} // namespace
