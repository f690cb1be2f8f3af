/*
 * Adds the rules of two-sided elimination to the flick base, which does the aiming and shooting. A
 * piece at the border reports its id to onItemOut; losePiece and knockOut each ignore ids of the
 * other side, so both can be called before checkFinish.
 */
#include "games/catch/flick_checkers.h"

#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"

REGISTER_COMPONENT(GameChapay);
REGISTER_COMPONENT(GameChapay_Item);

void GameChapay::Init() {
    initItems();
    trace = initTrace(10, 1, 0.5f);
    // Needs initItems first, as the number of own pieces is the number that can be lost.
    piecesLost.begin(getItemsCount(itemsMy), interFace, required<ProgressBar>(progressFailName));
}

Ref<FlickPiece> GameChapay::addItem(Object& object, Callback<int> onStop, Callback<int> onOut) {
    const auto item = object.add<GameChapay_Item>();
    item->Init({this, &GameChapay::onItemBump}, onOut, onStop, maxMoveTime, borderTag);
    return item;
}

void GameChapay::onItemBump(int /*id*/) {
    Log::debug("bump");
    playAudio(onBumpAudio);
}

void GameChapay::onItemOut(int id) {
    losePiece(id);
    knockOut(id);
    checkFinish();
}

void GameChapay::losePiece(int id) {
    const int index = getItemIndex(itemsMy, id);
    if (index < 0)
        return;
    // A deleted piece can't report its stop, so without this reset checkFinish would wait for the
    // shot forever.
    if (index == throwItemIndex)
        throwItemIndex = -1;
    clearItem(itemsMy, id, onMyOutAudio);
    if (!started)
        return; // It slid off after the result.
    SendMessage(onMyOutMessage);
    piecesLost.add();
    interFace->SetStars(currStars());
}

void GameChapay::judge() {
    // Checked first, so losing the last own piece counts as a loss even if the opponent has none
    // left.
    if (piecesLost.isUsedUp())
        GameFail();
    else if (getItemsCount(itemsEnemy) == 0)
        GameWin(currStars(), "mistakes", piecesLost.count());
}

int GameChapay::currStars() {
    return piecesLost.stars();
}

void GameChapay_Item::Init(Callback<int> bump, Callback<int> border, Callback<int> stop, float moveTime,
                           std::string tag) {
    onBump = std::move(bump);
    onBorder = std::move(border);
    onStop = std::move(stop);
    maxMoveTime = moveTime;
    borderTag = std::move(tag);
}
