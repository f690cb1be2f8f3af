/*
 * Puts the patches in the sample's order by comparing picture names, one drag per round, and never
 * stops.
 */
#include "games/puzzle/word_assembly.h"

#include "core/sprites/sprite_texture_map_2d.h"
#include "playing/play.h"

namespace {

std::string shapeOf(const Object& letter) {
    return letter.find("text-data")->child(0)->get<SpriteTextureMap2D>()->getPictureName();
}

/// It cannot read: it compares each patch with the letter of the sample straight above it.
void matchShapes(Play& play) {
    while (true) {
        play.wait(0.6f);
        auto patches = play.tagged("PATCH");
        std::ranges::sort(patches, {}, [](const Ref<Object>& patch) { return patch->position().x; });
        // Slots are settled from the left. With sample CAT and patches TAC, the first round drags
        // C to the first slot.
        for (auto slot = patches.begin(); slot != patches.end(); ++slot) {
            const auto sample =
                std::ranges::min(play.childrenOf("SAMPLE"), {}, [&](const Ref<Object>& letter) {
                    return std::abs(letter->position().x - (*slot)->position().x);
                });
            // The search starts at the slot itself, so patches already matched on the left stay
            // put, and a patch that fits is found at once and left alone.
            const auto wanted = std::ranges::find(slot, patches.end(), shapeOf(*sample),
                                                  [](const Ref<Object>& patch) { return shapeOf(*patch); });
            if (wanted != slot && wanted != patches.end()) {
                play.drag(*wanted, (*slot)->position(), 600);
                // The drag makes the sorted order stale, so the next round looks again.
                break;
            }
        }
    }
}

const Player player("GameWordAssemble", matchShapes);

} // namespace
