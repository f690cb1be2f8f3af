#include "games/catch/items_catch.h"

#include "players/catch/stepping.h"

namespace {

/// Sees where the next item is heading, and waits there, or `aside` steps nearer to the other bank.
void meetItems(Play& play, int aside) {
    const Ref<Object> catcher = play.find(play.settings<GameItemsCatch>().catcherName);
    const auto jumper = catcher->get<GameItemsCatch_Jumper>();
    const float height = catcher->position().y;
    while (true) {
        const Ref<Object> item = nextToArrive(play.tagged("ITEM"), height);
        const Vec3 before = item ? item->position() : Vec3();
        play.frame();
        if (!item || item->position().y >= before.y)
            continue;
        const Vec3 heading = item->position() - before;
        const float x = before.x + heading.x * (height - before.y) / heading.y;
        walkTo(play, catcher, x - std::copysign(aside * jumper->dv.x, x), jumper->dv.x, jumper->time);
    }
}

const Player player(
    "GameItemsCatch", [](Play& play) { meetItems(play, 0); }, [](Play& play) { meetItems(play, 2); });

} // namespace
