/*
 * Plays GameAssemble in two ways: one fills the places whose picture is still inactive, the other
 * keeps dropping a piece where it does not belong.
 */
#include "playing/play.h"

namespace {

void assemble(Play& play) {
    // A piece is named like the picture in its place.
    while (true) {
        for (const Ref<Object>& place : play.childrenOf("ASSEMBLED")) {
            play.wait(1);
            if (const Ref<Object> picture = place->child(0); !picture->isActive())
                play.drag(play.find("ITEMS")->find(picture->name()), place->position(), 500);
        }
    }
}

void dropAnywhere(Play& play) {
    const Ref<Object> piece = play.childrenOf("ITEMS").front()->child(0);
    while (true) {
        // The target is reckoned from where the piece lies now, 150 above it.
        play.drag(piece, piece->position() + Vec3{0, 150, 0});
        play.wait(0.5f);
    }
}

const Player player("GameAssemble", assemble, dropAnywhere);

} // namespace
