/*
 * Reads the wish in each bubble, walks to the item whose text equals it, and then to the bubble's
 * parent.
 */
#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "players/puzzle/maze_map.h"

namespace {

void fetchWishes(Play& play) {
    const MazeMap map(play);
    while (play.waitUntil([&] { return bool(play.find("cloud-text")); })) {
        const Ref<Object> bubble = play.find("cloud-text");
        const std::string wish = bubble->find("txt")->get<ObjectText>()->TextRus();
        // Every item with that text is visited; if none has it, the walker goes straight to the
        // parent.
        for (const Ref<Object>& item : play.childrenOf("ITEMS"))
            if (item->get<ObjectInfo>()->txt_rus == wish)
                map.walkTo(item->position());
        map.walkTo(bubble->parent()->position());
    }
}

const Player player("GameLabirinthDelivery", fetchWishes);

} // namespace
