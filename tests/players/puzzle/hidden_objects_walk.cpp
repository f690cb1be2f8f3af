/*
 * Taps each item until its alpha is 0, allowing 8 seconds before it taps the same one again.
 */
#include "core/obj_base.h"
#include "playing/play.h"

namespace {

void fetchEverything(Play& play) {
    for (const Ref<Object>& item : play.childrenOf("ITEMS")) {
        const auto isTaken = [&] { return ObjBase::GetAlpha(item) == 0; };
        while (!isTaken()) {
            play.tap(item);
            play.waitUntil(isTaken, 8);
        }
    }
}

const Player player("GameHiddenObjects", fetchEverything);

} // namespace
