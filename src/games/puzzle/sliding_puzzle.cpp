#include "games/puzzle/sliding_puzzle.h"

REGISTER_COMPONENT(GamePyatnashki);

namespace {

constexpr float glideSeconds = 0.3f;
constexpr int choosyShuffles = 300; ///< After these, any unsolved board will do.

} // namespace

void GamePyatnashki::Init() {
    auto tiles = setUpPieces();
    Delete(tiles.at(tiles.size() - 1));
    tiles.pop_back();
    for (const Ref<Object>& tile : tiles) {
        const auto item = items.emplace_back(tile->add<ObjectDragAxis>());
        item->backTime = glideSeconds;
        item->onTouchActionExternId = {this, &GamePyatnashki::onItemTap};
        item->onReleaseAction = {this, &GamePyatnashki::onItemRelease};
        item->onBackAction = {this, &GamePyatnashki::onItemBack};
    }
    initMatrix();
    setTouchable(items, false); // Until the hint is over.
}

Vec3 GamePyatnashki::placeOf(int piece) const {
    return items[piece]->getBasePosition();
}

/// The hint drags the first piece to the left, so a board on which that is a real move is preferred.
void GamePyatnashki::initMatrix() {
    for (int attempt = 0; attempt < 2 * choosyShuffles; ++attempt) {
        shuffleFromSolved();
        const bool suitsHint = matrix.GetFreeDir(items.at(0)->object()).x < 0;
        if (suitsHint || (attempt >= choosyShuffles && !isFinish()))
            break;
    }
    checkMatrix();
}

/// Going on from an earlier shuffle would make the board harder with each.
void GamePyatnashki::shuffleFromSolved() {
    std::vector<Ref<Object>> tiles;
    for (int piece = 0; piece < std::ssize(items); ++piece)
        tiles.emplace_back(items[piece]->object())->setLocalPosition(itemsStartPos[piece]);
    matrix = MatrixObjs(tiles);
    matrix.Remix();
    for (const Ref<ObjectDragAxis>& item : items)
        item->resetBasePosition();
}

void GamePyatnashki::checkMatrix() {
    for (const Ref<ObjectDragAxis>& item : items) {
        item->dragTo = {matrix.GetFreeDir(item->object()), 0};
        item->dragToSet = {item->dragTo};
        item->object().get<Collider>()->setEnabled(item->dragTo != Vec3());
    }
}

void GamePyatnashki::onItemTap(int id) {
    if (currentItemId != 0 || !takesInput())
        return;
    currentItemId = id;
    setTouchable(items, false); // A finger that overshoots the gap must not take the piece beyond it.
    playAudio(audioTap);
}

void GamePyatnashki::onItemRelease(int id) {
    if (id != currentItemId || !takesInput())
        return;
    const int piece = indexOfPiece(items, id);
    ObjectDragAxis& item = *items[piece];
    if (glm::distance(item.object().localPosition(), placeOf(piece)) > glm::length(item.dragTo) / 2) {
        slideIntoGap(item);
        praiseIfPlaced(piece);
    }
    item.goToBasePosition();
    playAudio(audioRelease);
}

void GamePyatnashki::slideIntoGap(ObjectDragAxis& item) {
    const glm::ivec2 from = matrix.GetPos(item.object());
    const Vec3 direction = unit(item.dragTo);
    matrix.SetObject(from.x, from.y, nullptr);
    matrix.SetObject(from.x + roundHalfEven(direction.x), from.y - roundHalfEven(direction.y), item.object());
    item.setBasePosition(item.getBasePosition() + item.dragTo);
}

void GamePyatnashki::onItemBack(int id) {
    if (id != currentItemId || !takesInput())
        return;
    currentItemId = 0;
    if (!checkFinish())
        checkMatrix();
}
