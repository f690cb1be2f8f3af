/*
 * Plays GameCheckUley by walking under a hive and climbing to it: a closed one with no bee near to
 * win, one with a bee on it to lose. Both share `climbHives` and differ only in the test that
 * picks the hive. That test is made again after the walk, as bees move meanwhile.
 */
#include "games/catch/hive_climb.h"

#include "players/catch/stepping.h"

namespace {

constexpr float hiveSpacing = 150;

/// Watches the bees for a frame: is one on the hive, or about to be?
bool isGuarded(Play& play, Ref<Object> hive) {
    std::vector<std::pair<Ref<Object>, Vec3>> sightings;
    for (const Ref<Object>& bee : play.tagged("BEE"))
        sightings.emplace_back(bee, bee->position());
    play.frame();
    for (const auto& [bee, before] : sightings) {
        // Either may vanish during the frame, and a doubtful hive counts as guarded.
        if (!bee || !hive)
            return true;
        const Vec3 velocity = (bee->position() - before) / play.frameSeconds();
        // Looks 1.3 s ahead in steps of 0.05 s. A bee at 300 units per second moves 15 per step,
        // too little to slip through the 20 units around the hive unnoticed.
        for (float ahead = 0; ahead < 1.3f; ahead += 0.05f)
            if (distanceXY(bee->position() + velocity * ahead, hive->position()) < 20)
                return true;
    }
    return false;
}

/// Goes to the nearest hive that suits, and climbs if it still does on arrival.
template <class Suits>
void climbHives(Play& play, Suits suits) {
    const auto& game = play.settings<GameCheckUley>();
    const auto away = [&](Ref<Object> hive) {
        return std::abs(hive->position().x - game.playerObj->position().x);
    };
    // The frame is in the loop's header so that `continue` lets time pass too.
    for (play.wait(game.playerMoveTime + 0.1f);; play.frame()) {
        auto hives = play.tagged(game.itemTag);
        if (hives.size() > 4) // The next row is scrolling in.
            continue;
        std::ranges::stable_sort(hives, {}, away);
        // The hive is tested on both sides of `suits`, which may let a frame pass in which it
        // disappears.
        const auto chosen =
            std::ranges::find_if(hives, [&](Ref<Object> hive) { return hive && suits(hive) && hive; });
        if (chosen == hives.end())
            continue;
        if (away(*chosen) > 1)
            walkTo(play, game.playerObj, (*chosen)->position().x, hiveSpacing, game.playerMoveTime);
        else
            tapSteps(play, "button-up", 1, 1.1f);
    }
}

void openFreeHives(Play& play) {
    climbHives(play,
               [&](Ref<Object> hive) { return hive->find("closed")->isActive() && !isGuarded(play, hive); });
}

void disturbBees(Play& play) {
    climbHives(play, [&](Ref<Object> hive) {
        return std::ranges::any_of(play.tagged("BEE"), [&](Ref<Object> bee) {
            return distanceXY(bee->position(), hive->position()) < 0.1f;
        });
    });
}

const Player player("GameCheckUley", openFreeHives, disturbBees);

} // namespace
