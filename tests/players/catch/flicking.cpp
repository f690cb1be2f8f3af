/*
 * Plays the two flicking games, GameChapay and GameHockey, by aimed shots, and loses the first by
 * flicking its own pieces off to the left. Every shot goes through `shoot`, which returns only
 * when the bodies have come to rest, so the next aim is taken from settled positions.
 */
#include "engine/physics/body.h"
#include "games/catch/flick_game.h"
#include "playing/play.h"

namespace {

void waitForCalm(Play& play) {
    const auto isCalm = [](const Ref<Body>& body) { return glm::length(body->velocity) < 8; };
    play.waitUntil([&] { return std::ranges::all_of(play.level().getInTree<Body>(), isCalm); });
    play.wait(0.6f);
}

/// Pulls back from the piece for a shot at `velocity`, as far as the screen lets it.
void shoot(Play& play, Vec2 piece, Vec2 velocity) {
    const auto& game = play.settings<FlickGame>();
    const float wanted = game.maxDragDist * glm::length(velocity) / game.maxForce;
    // Pull grows in proportion to speed: half of maxForce takes half of maxDragDist, but never
    // less than 50.
    Vec2 pull = -unit(velocity) * std::clamp(wanted, 50.0f, game.maxDragDist);
    // Shrinking both parts together keeps the direction and gives up only strength.
    while (std::abs(piece.x + pull.x) > 505 || std::abs(piece.y + pull.y) > 378)
        pull *= 0.95f;
    play.drag(piece, piece + pull, 400);
    waitForCalm(play);
}

/// Hits the nearest of the opponent's pieces head on, which leaves the own piece all but standing.
void knockThemOut(Play& play) {
    while (true) {
        // The huge first distance lets any real pair replace it. With no pair left, `drag` stays 0
        // and only a frame passes.
        Vec2 from, way{1e6f, 0};
        float drag = 0;
        for (const Ref<Object>& own : play.childrenOf("ITEMS-MY"))
            for (const Ref<Object>& other : play.childrenOf("ITEMS-ENEMY"))
                if (distanceXY(own->position(), other->position()) < glm::length(way)) {
                    from = own->position();
                    way = other->position() - own->position();
                    drag = own->get<Body>()->drag;
                }
        constexpr float speedOfImpact = 450;
        if (drag > 0)
            shoot(play, from, unit(way) * speedOfImpact + way * drag);
        else
            play.frame();
    }
}

void shootOffTheBoard(Play& play) {
    for (const Ref<Object>& own : play.childrenOf("ITEMS-MY"))
        shoot(play, own->position(), {-play.settings<FlickGame>().maxForce, 0});
}

const Player checkers("GameChapay", knockThemOut, shootOffTheBoard);
const Player hockey("GameHockey", knockThemOut);

} // namespace
