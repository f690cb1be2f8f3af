#include "playing/play.h"

namespace {

/// Shoots again and again, whenever `isTheMoment` says so of the keeper: how far he stands from the
/// middle of the gates, and whether he is heading away from it.
void shootWhen(Play& play, bool (*isTheMoment)(float distance, bool leaving)) {
    const Ref<Object> keeper = play.find("keeper"), puck = play.find("shaiba"), holder = puck->parent();
    while (true) {
        float before = 1e6f;
        play.holdUntil({0, -130}, [&] {
            const float distance = std::abs(keeper->position().x);
            return isTheMoment(distance, distance > std::exchange(before, distance));
        });
        play.waitUntil([&] { return puck->parent() == holder; });
        play.wait(0.5f);
    }
}

void score(Play& play) {
    shootWhen(play, [](float distance, bool leaving) { return leaving && distance > 160; });
}

void hitTheKeeper(Play& play) {
    shootWhen(play, [](float distance, bool leaving) { return !leaving && distance > 50 && distance < 60; });
}

const Player player("GameHockeyThrow", score, hitTheKeeper);

} // namespace
