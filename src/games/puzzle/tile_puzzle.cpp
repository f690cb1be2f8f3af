/*
 * Holds what the picture puzzles share: the start places as the solution, the opening hint, the
 * test for a finished board and the ending. A derived class calls setUpPieces from Init and
 * supplies pieces() and placeOf(), on which the comparisons here rest. Its moves call
 * praiseIfPlaced and checkFinish, and the latter fades in the whole picture and leads to the win,
 * directly or through the finish button.
 */
#include "games/puzzle/tile_puzzle.h"

#include "engine/animation/tween.h"
#include "engine/scene/templates.h"
#include "flow/public.h"
#include "games/common/show_effect.h"
#include "games/puzzle/drag_hint.h"

REGISTER_COMPONENT(TilePuzzle);

namespace {
constexpr float placeTolerance = 10; ///< Scene units.
} // namespace

std::vector<Ref<Object>> TilePuzzle::setUpPieces() {
    buttonFinish.bind(findWithNameDeep(buttonFinishName), {this, &TilePuzzle::onTapFinish});
    pic = findWithNameDeep(resultPictureName);
    SetAlpha(pic, 0);

    auto tiles = PUBLIC::SortByIndex(GetChilds(required(itemsContainer)));
    for (const Ref<Object>& tile : tiles) {
        tile->getOrAdd<BoxCollider>();
        // Recorded before a derived class shuffles: index n is the home of piece n, so pieces()
        // must keep this order. There may be more places than pieces, as when the last tile is
        // removed.
        itemsStartPos.push_back(tile->localPosition());
        if (puzzleBorder)
            addPuzzleBorder(*tile, *puzzleBorder);
    }
    return tiles;
}

void TilePuzzle::addPuzzleBorder(Object& item, const Object& border) {
    RedrawSprite(addLayer(item, border, -1));
}

// The hint.

void TilePuzzle::StartGame() {
    Game::StartGame();
    startHelper();
}

void TilePuzzle::startHelper() {
    const auto hint = Templates::create("HELP-PUZZLE", object())->get<GamePuzzle_Helper>();
    hint->Play(pieces().at(0)->object(), {this, &TilePuzzle::endHelper});
    setTouchable(pieces(), false);
    for (const Ref<ObjBase>& piece : pieces())
        piece->freeze();
}

void TilePuzzle::endHelper() {
    setTouchable(pieces(), true);
    for (const Ref<ObjBase>& piece : pieces())
        piece->unfreeze();
}

// The arrangement.

std::vector<int> TilePuzzle::getSordIndexes() const {
    // Indexed by piece, with places as values: {1, 0, 2} means that the first two pieces have
    // changed places. A piece near no place keeps 0.
    std::vector<int> indexes(pieces().size());
    for (int piece = 0; piece < std::ssize(indexes); ++piece)
        for (int place = 0; place < std::ssize(itemsStartPos); ++place)
            if (distanceXY(placeOf(piece), itemsStartPos[place]) < placeTolerance)
                indexes[piece] = place;
    return indexes;
}

bool TilePuzzle::isOnOwnPlace(int piece) const {
    return distanceXY(placeOf(piece), itemsStartPos[piece]) <= placeTolerance;
}

bool TilePuzzle::isFinish() const {
    for (int piece = static_cast<int>(pieces().size()) - 1; piece >= 0; --piece)
        if (!isOnOwnPlace(piece))
            return false;
    return true;
}

void TilePuzzle::praiseIfPlaced(int piece) {
    if (!isOnOwnPlace(piece))
        return;
    // placeOf is local to the container, while the effect is placed in world space.
    showEffect("sparkles", object(), required(itemsContainer)->toWorld(placeOf(piece)));
    SendMessage(onPlacedMessage);
}

// The ending.

bool TilePuzzle::checkFinish() {
    // On a board already finished this returns true without a second win.
    if (finish || !isFinish())
        return finish;
    Log::info("-- finish --");
    setTouchable(pieces(), false);
    showWholePicture(true);
    // Set before the message goes out, so a check that the message sets off returns at the line
    // above.
    finish = true;
    SendMessage(onFinishMessage);
    GameWinPuzzle();
    return true;
}

void TilePuzzle::undoFinish() {
    if (std::exchange(finish, false))
        showWholePicture(false);
}

void TilePuzzle::showWholePicture(bool whole) {
    tween(required(itemsContainer)).fadeTo(whole ? 0 : 1).seconds(fadeTime);
    if (pic)
        tween(pic).fadeTo(whole ? 1 : 0).seconds(fadeTime);
}

void TilePuzzle::GameWinPuzzle() {
    if (!buttonFinish)
        return GameWin();
    started = false;
    awaitsFinishTap = true;
    // Taken now, so the wait for the tap is not added to the time that onTapFinish hands to
    // GameWin.
    timePuzzle = playTime();
    starsPuzzle = std::max(currStars(), 1); // An untimed level rates 0, which would be kept as a loss.
    keepWin(starsPuzzle);
    buttonFinish.show();
    playAudio(audioPuzzleComplete);
}

void TilePuzzle::onTapFinish(int) {
    awaitsFinishTap = false;
    buttonFinish.dismiss();
    GameWin(starsPuzzle, timePuzzle);
}
