/*
 * Plays a card game from what the cards show. One player waits for a showing to end, then taps the
 * cards seen in it, and repeats until the finish button appears; the other taps a card that was
 * not in the showing, without end.
 */
#include "players/puzzle/picture_looking.h"

#include "engine/render/mesh_renderer.h"

namespace {

std::vector<Ref<Object>> cards(Play& play, bool faceUp) {
    auto found = play.childrenOf("PUZZLE");
    std::erase_if(found, [&](const Ref<Object>& card) {
        // An active back means face down, so a card goes when its back's state equals the side
        // asked for. Cards less than fully opaque go too.
        return card->get<MeshRenderer>()->alpha() < 1 || card->find("card-back")->isActive() == faceUp;
    });
    return found;
}

/// Waits until some cards have shown themselves and are hidden again.
std::vector<Ref<Object>> watchShowing(Play& play) {
    play.waitUntil([&] { return !cards(play, true).empty(); });
    const auto shown = cards(play, true);
    play.waitUntil([&] { return cards(play, true).empty(); });
    play.wait(0.4f);
    return shown;
}

void remember(Play& play) {
    while (!play.find("button-finish")) {
        for (const Ref<Object>& card : watchShowing(play)) {
            play.tap(card);
            play.wait(0.4f);
        }
        play.wait(0.5f);
    }
    admireAndFinish(play);
}

void forget(Play& play) {
    while (true) {
        const auto shown = watchShowing(play);
        auto others = cards(play, false);
        std::erase_if(others, [&](const Ref<Object>& card) { return std::ranges::count(shown, card) > 0; });
        // Throws if the showing covered all the face-down cards.
        play.tap(others.at(0));
    }
}

const Player player("GamePuzzleFind", remember, forget);

} // namespace
