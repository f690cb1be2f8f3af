/*
 * Moves the walker step by step and puts down the figure it carries, at the target that has a
 * place for it to win, or away from it to lose.
 */
#include "games/puzzle/ice_figures.h"
#include "playing/play.h"

namespace {

/// From the walker to the target that has a place for the carried figure.
float wayToPlace(Play& play) {
    const std::string figure = play.childrenOf("ITEM").front()->name();
    for (const std::string& name : play.settings<GameIceFigures>().targetNames)
        if (const auto target = play.find(name); target->find(figure))
            return target->position().x - play.find("WALKER")->position().x;
    throw std::runtime_error(figure + " fits nowhere");
}

void place(Play& play, bool rightly) {
    while (true) {
        // The walker's last move must be over before its position is read.
        play.wait(play.settings<GameIceFigures>().walkerMoveTime + 0.1f);
        const float way = wayToPlace(play);
        // Within 50 units the walker counts as being at the target. The winner at -30 puts the
        // figure down and at 120 steps right; the loser at -30 steps left, off the target.
        if ((std::abs(way) < 50) == rightly) {
            play.tap("button-ok");
            play.wait(2);
        } else {
            play.tap(way > 50 ? "button-right" : "button-left");
        }
    }
}

const Player player(
    "GameIceFigures", [](Play& play) { place(play, true); }, [](Play& play) { place(play, false); });

} // namespace
