/*
 * Plays GameItemsCollect by tapping, once a second, each fruit whose colour is no longer the
 * unripe one.
 */
#include "games/catch/fruit_picking.h"
#include "engine/render/mesh_renderer.h"
#include "playing/play.h"

namespace {

void pickRipeFruit(Play& play) {
    const Color unripe = play.settings<GameItemsCollect>().colorOff;
    const auto fruits = play.childrenOf("ITEMS");
    while (true) {
        // The list is taken once, so a fruit may be gone by now.
        for (const Ref<Object>& fruit : fruits)
            if (fruit && fruit->get<MeshRenderer>()->color() != unripe)
                play.tap(fruit);
        play.wait(1);
    }
}

const Player player("GameItemsCollect", pickRipeFruit, doNothing);

} // namespace
