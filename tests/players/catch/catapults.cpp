#include "games/catch/catapult_flight.h"
#include "games/catch/slingshot.h"
#include "playing/play.h"

namespace {

/// Pulls so that the flight covers `way`, with its crest `clearance` above the higher end.
template <class Level>
void shoot(Play& play, Vec2 way, float clearance) {
    const Level& level = play.settings<Level>();
    const float crest = std::max(way.y, 0.0f) + clearance;
    const float rise = std::sqrt(2 * crest / level.g), fall = std::sqrt(2 * (crest - way.y) / level.g);
    const Vec2 velocity{way.x / (rise + fall), level.g * rise};
    const Vec2 grip{0, 40};
    play.drag(grip, grip - velocity * level.catapultRadius / level.catapultMaxSpeed, 300);
}

/// Hops `share` of the way to the next platform, again and again.
void hop(Play& play, float share) {
    const Ref<Object> flyer = play.find("FLYER");
    while (true) {
        play.wait(0.6f);
        for (const Ref<Object>& platform : play.tagged("TARGET")) {
            if (const Vec2 way = platform->position() - flyer->position(); way.x > 100) {
                shoot<GameFly>(play, way * share, 190);
                break;
            }
        }
        play.waitUntil([&] { return flyer->parent().get() != &play.level(); });
        play.wait(1.7f); // The landing and the scroll.
    }
}

/// Shoots `share` of the way to where the target will be.
void sling(Play& play, float share) {
    const Ref<Object> target = play.find("TARGET"), place = play.find("ITEM-PLACE");
    while (true) {
        play.waitUntil([&] { return place->childCount() > 0; });
        const Vec2 before = target->position();
        play.wait(1);
        const Vec2 drift = Vec2(target->position()) - before;
        const Vec2 way = Vec2(target->position() - play.find("CATAPULT")->position()) + drift * 1.8f;
        shoot<GameThrow>(play, way * share, 90);
    }
}

const Player flyer(
    "GameFly", [](Play& play) { hop(play, 1); }, [](Play& play) { hop(play, 0.4f); });
const Player slinger(
    "GameThrow", [](Play& play) { sling(play, 1); }, [](Play& play) { sling(play, 0.3f); });

} // namespace
