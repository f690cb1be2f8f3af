/*
 * Runs a picture puzzle in which two pieces trade places. A piece's base position is its place,
 * which placeOf reports to the base class, while the object itself may be lifted, dragged or
 * gliding. onItemTap lifts one piece and locks the others; onItemRelease swaps the first
 * overlapping pair, checks for the finish and stores the arrangement. remixItems lays out a given
 * arrangement or a random one.
 */
#include "games/puzzle/swap_puzzle.h"

#include "core/account.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(GamePuzzle);

namespace {
constexpr Vec3 lift{0, 0, -10}; ///< Draws the piece in hand over the others.
}

void GamePuzzle::Init() {
    for (const Ref<Object>& tile : setUpPieces()) {
        const auto item = items.emplace_back(tile->add<ObjectDrag>());
        item->onTouchActionExternId = {this, &GamePuzzle::onItemTap};
        item->onReleaseAction = {this, &GamePuzzle::onItemRelease};
        item->setBasePosition(tile->localPosition());
    }
    if (findWithNameDeep(remixButtonName))
        required<TouchObject>(remixButtonName)->onTapActionExtern = {this, &GamePuzzle::restartGame};
    remixItems();
    // Must follow remixItems, which makes the pieces touchable.
    setTouchable(items, false); // Until the hint is over.
}

Vec3 GamePuzzle::placeOf(int piece) const {
    return items[piece]->getBasePosition();
}

// Shuffling.

void GamePuzzle::remixItems(const std::vector<int>& indexes) {
    if (indexes.empty())
        shuffle();
    // An empty list makes no pass here, so the shuffled places stay.
    for (int piece = 0; piece < std::ssize(indexes); ++piece)
        putAt(piece, itemsStartPos.at(indexes[piece]));
    setTouchable(items, true);
    storeArrangement();
}

/// Goes by the places and not by where the pieces are, since one may be gliding.
void GamePuzzle::shuffle() {
    const int count = static_cast<int>(items.size());
    do {
        for (int piece = 0; piece < count; ++piece) {
            const int other = Random::integer(0, count);
            const Vec3 place = placeOf(piece);
            putAt(piece, placeOf(other));
            // A board that comes out solved is shuffled again. A single piece is solved in any
            // case, so without the count test the loop would not end.
            putAt(other, place);
        }
    } while (count > 1 && isFinish());
}

void GamePuzzle::putAt(int piece, Vec3 place) {
    ObjectDrag& item = *items.at(piece);
    // A glide left running would carry the piece off its new place.
    Tweens::stop(item.object());
    item.object().setLocalPosition(place);
    item.setBasePosition(place);
}

void GamePuzzle::restartGame() {
    if (!takesInput() || findWithNameDeep("HELP-PUZZLE"))
        return;
    remixItems();
    undoFinish();
}

void GamePuzzle::storeArrangement() const {
    ACCOUNT::SetPuzzle(getSordIndexes());
    ACCOUNT::SaveSoon();
}

// Dragging.

void GamePuzzle::onItemTap(int id) {
    const int piece = indexOfPiece(items, id);
    if (currentItemId != 0 || piece < 0 || !takesInput())
        return;
    currentItemId = id;
    Object& tile = items[piece]->object();
    tile.moveBy(lift);
    // All pieces go off first and the held one comes back on, so the order matters.
    setTouchable(items, false);
    setTouchable(tile, true);
    playAudio(audioTap);
}

void GamePuzzle::onItemRelease(int) {
    // Cleared before the input test; otherwise a release while input is blocked would leave an id
    // that makes onItemTap refuse every later touch.
    currentItemId = 0;
    if (!takesInput())
        return;
    swapFirstOverlap();
    playAudio(audioRelease);
    if (!checkFinish())
        setTouchable(items, true);
    storeArrangement();
}

void GamePuzzle::swapFirstOverlap() {
    // The first piece's size stands for all. At 100 by 80, two pieces swap when their centres are
    // less than 50 apart in x and 40 in y.
    const Vec2 reach = GetSize(items.front()->object()) / 2.0f;
    for (int i = 0; i < std::ssize(items); ++i) {
        for (int j = i + 1; j < std::ssize(items); ++j) {
            const Vec3 apart =
                glm::abs(items[i]->object().localPosition() - items[j]->object().localPosition());
            if (apart.x >= reach.x || apart.y >= reach.y)
                continue;
            const Vec3 place = placeOf(i);
            items[i]->goToBasePosition(placeOf(j));
            items[j]->goToBasePosition(place);
            praiseIfPlaced(i);
            praiseIfPlaced(j);
            return;
        }
    }
}

Vec2 GamePuzzle::GetSize(const Object& item) {
    if (const auto box = item.get<BoxCollider>())
        return box->localSize();
    const auto sprite = item.get<SpriteTextureMap2D>();
    // A size of zero gives no reach, so nothing would ever swap.
    return sprite ? sprite->getSize() : Vec2(0);
}
