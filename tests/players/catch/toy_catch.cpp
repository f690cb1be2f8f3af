#include "games/catch/toy_catch.h"

#include "players/catch/stepping.h"

namespace {

constexpr float screenTop = 384;

/// Brings each toy's own catcher below it. With three in a ring that is never more than one step.
void meetToys(Play& play) {
    const auto& game = play.settings<GameCatchMulti>();
    const auto toys = play.childrenOf(game.toysContainer);
    const auto points = play.childrenOf(game.pointContainer);
    const float stride = points[1]->position().x - points[0]->position().x;
    for (;; play.frame()) {
        for (std::size_t i = 0; i < toys.size(); ++i) {
            const Vec3 toy = toys[i]->position();
            if (toy.y > screenTop || ObjBase::GetAlpha(toys[i]) < 1)
                continue;
            const int apart =
                roundHalfEven((toy.x - play.find(game.catchersNames[i])->position().x) / stride);
            if (apart == 0)
                continue;
            play.tap(apart == 1 || apart == -2 ? "button-right" : "button-left");
            play.wait(game.catcherMoveTime);
        }
    }
}

const Player player("GameCatchMulti", meetToys, doNothing);

} // namespace
