/*
 * Brings each piece home with one button tap at a time, measuring afresh before each tap.
 */
#include "players/puzzle/picture_looking.h"

namespace {

/// The button that brings the piece nearer to its place; null when it is there.
const char* nextButton(const Object& piece) {
    // The turn comes first: while the piece is askew, its first cell's offset does not tell how
    // far the whole piece must move.
    if (angleBetween(piece.rotation(), {}) > 5)
        return "button-rotate";
    const Object& cell = *piece.child(0);
    const Vec2 way = homeOf(cell) - Vec2(cell.position());
    if (std::abs(way.x) > 5)
        return way.x > 0 ? "button-right" : "button-left";
    if (std::abs(way.y) > 5)
        return way.y > 0 ? "button-up" : "button-down";
    return nullptr;
}

void steerEachHome(Play& play) {
    while (true) {
        play.wait(0.45f);
        const Ref<Object> piece = play.find("button-rotate")->parent();
        // Waits until the piece hangs in the puzzle at full size.
        if (piece->parent() != play.find("PUZZLE") || piece->localScale().x != 1)
            continue;
        if (const char* button = nextButton(*piece))
            play.tap(button);
    }
}

const Player player("GamePuzzleTetris", steerEachHome);

} // namespace
