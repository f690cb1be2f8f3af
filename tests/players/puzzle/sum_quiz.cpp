/*
 * Judges whether the pictures on the first two places together equal those on the third, and
 * answers yes or no, truthfully or the opposite.
 */
#include "core/sprites/sprite_texture_map_2d.h"
#include "playing/play.h"

#include <set>

namespace {

std::multiset<std::string> picturesOn(Ref<Object> place) {
    std::multiset<std::string> pictures;
    for (const auto& picture : place->getInTree<SpriteTextureMap2D>())
        pictures.insert(picture->getPictureName());
    return pictures;
}

void answer(Play& play, bool truthfully) {
    const auto places = play.childrenOf("PLACES");
    Ref<Object> answered;
    while (true) {
        // `answered` keeps the last answer's object, so the same question is not answered twice;
        // its Ref must turn null before the next.
        play.waitUntil([&] { return places[2]->child(0) && !answered; });
        answered = places[2]->child(0);
        play.wait(2);
        auto sum = picturesOn(places[0]);
        // A multiset keeps duplicates, so merging adds counts: two apples and one make three.
        sum.merge(picturesOn(places[1]));
        play.tap((sum == picturesOn(places[2])) == truthfully ? "button-yes" : "button-no");
    }
}

const Player player(
    "GameMathSumm", [](Play& play) { answer(play, true); }, [](Play& play) { answer(play, false); });

} // namespace
