#include "players/named_thing.h"

namespace {

void lightUpNamedBooks(Play& play) {
    while (true) {
        play.wait(1);
        const Vec3 book = namedThing(play, "txt-task", "BOOKS")->position();
        // Where the spots lie on each other, the finger takes whichever is on top.
        for (const Ref<Object>& spot : play.childrenOf("SPOTS"))
            while (glm::distance(Vec2(spot->position()), Vec2(book)) > 45)
                play.drag(spot, book);
    }
}

const Player player("GameSpotSearch", lightUpNamedBooks);

} // namespace
