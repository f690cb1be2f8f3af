/*
 * Peels the vegetables in the order of the settings, waiting for each to arrive at exactly x 0.
 */
#include "games/runner/peeling.h"

#include "playing/play.h"

namespace {

void strokeEachStrip(Play& play) {
    for (const std::string& name : play.settings<GamePeeling>().containersNames) {
        const Ref<Object> vegetable = play.find(name);
        play.waitUntil([&] { return vegetable->position().x == 0; });
        // The first strip is taken afresh each time, so one that stays is stroked again, until
        // none is left.
        while (const Ref<Object> strip = vegetable->find("ITEMS")->child(0)) {
            const Vec2 middle = Target(strip).where();
            play.drag(middle - Vec2(150, 0), middle + Vec2(170, 0), 450);
        }
    }
}

const Player player("GamePeeling", strokeEachStrip);

} // namespace
