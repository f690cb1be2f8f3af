/*
 * Plays GameCleaner by rubbing each spot to and fro, without lifting, until it has faded out.
 */
#include "games/catch/cleaning.h"

#include "playing/play.h"

namespace {

void rubEverySpot(Play& play) {
    constexpr Vec3 swing{35, 10, 0};
    for (const Ref<Object>& spot : play.childrenOf(play.settings<GameCleaner>().itemsContainerName)) {
        play.press(spot);
        // The number of strokes is left open, as only the alpha tells when a spot is done.
        while (ObjBase::GetAlpha(spot) > 0) {
            play.moveTo(spot->position() + swing, 300);
            play.moveTo(spot->position() - swing, 300);
        }
        play.lift();
    }
}

const Player player("GameCleaner", rubEverySpot);

} // namespace
