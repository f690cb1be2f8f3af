/*
 * Runs a memory game in which some cards are shown and hidden again, and the player has to tap
 * those same cards. StartRound() draws the cards and RestartRound() shows them; the cards report
 * their turns through the callbacks given at set-up. countTurn() waits for the whole round: once
 * all are open they are told to close, once all are closed the player may tap, and once all are
 * found the round ends. Showing and playing share one counter, and roundStarted tells them apart.
 */
#include "games/puzzle/memory_puzzle.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/public.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GamePuzzleFind_Item);
REGISTER_COMPONENT(GamePuzzleFind);

namespace {

// At a width of 0 the card cannot be seen, which is the moment to switch its back on or off.
constexpr Vec3 edgeOn{0, 1, 1};
constexpr Vec3 flat{1, 1, 1};
constexpr float leavingSeconds = 0.5f;
constexpr float secondsBetweenRounds = 2;

} // namespace

// A card.

void GamePuzzleFind_Item::Init(const Object& objBorder, const Object& backSide, Callback<int> onOpen,
                               Callback<int> onClose) {
    onOpenAction = std::move(onOpen);
    onCloseAction = std::move(onClose);
    addLayer(object(), objBorder, -1);
    objBackSide = addLayer(object(), backSide, -0.5f);
    // onTapAction() reads the collider without a check, so each card needs one.
    ensureCollider(object());
}

void GamePuzzleFind_Item::onTapAction() {
    // A press can outlast the player's turn.
    if (object().get<Collider>()->isEnabled())
        OpenItem();
}

void GamePuzzleFind_Item::OpenItem() {
    if (!isOpen)
        reopen();
}

// Turns a card even if it is open already. RestartRound() relies on this, because the count needs
// a fresh report from each card of the round.
void GamePuzzleFind_Item::reopen() {
    isOpen = true;
    ScaleTo(edgeOn, &GamePuzzleFind_Item::onOpenPrepare);
}

void GamePuzzleFind_Item::CloseItem() {
    // A card that is closed already does not turn.
    if (std::exchange(isOpen, false))
        ScaleTo(edgeOn, &GamePuzzleFind_Item::onClosePrepare);
}

Task GamePuzzleFind_Item::openItem(float delay) {
    co_await Wait::seconds(delay);
    OpenItem();
}

Task GamePuzzleFind_Item::closeItem(float delay) {
    co_await Wait::seconds(delay);
    CloseItem();
}

void GamePuzzleFind_Item::ScaleTo(Vec3 scale, void (GamePuzzleFind_Item::*onComplete)()) {
    // This is half a turn, so a full one takes twice `timeSwitch`.
    tween(object()).scaleTo(scale).seconds(timeSwitch).ease(Ease::linear).then(this, onComplete);
}

void GamePuzzleFind_Item::onOpenPrepare() {
    // With `active` false the back stays on, so the card turns without showing its face.
    objBackSide->setActive(!active);
    ScaleTo(flat, &GamePuzzleFind_Item::onOpenComplete);
}

void GamePuzzleFind_Item::onClosePrepare() {
    objBackSide->setActive(true);
    ScaleTo(flat, &GamePuzzleFind_Item::onCloseComplete);
}

// Set-up.

void GamePuzzleFind::Init() {
    buttonFinish.bind(findWithNameDeep(buttonFinishName), {this, &GamePuzzleFind::onTapFinish});
    SetAlpha(findWithNameDeep(resultPictureName), 0);
    mistakes.begin(failCountMax, interFace);
    initItems();
}

void GamePuzzleFind::initItems() {
    for (const Ref<Object>& tile : PUBLIC::SortByIndex(GetChilds(required(itemsContainer)))) {
        // The size before the card is added is its index. The list holds the cards that are still
        // to be drawn.
        itemsIndexList.push_back(static_cast<int>(items.size()));
        const auto item = items.emplace_back(tile->add<Item>());
        item->audioAction = audioTap;
        item->Init(*puzzleBorder, *puzzleBack, {this, &GamePuzzleFind::onItemOpen},
                   {this, &GamePuzzleFind::onItemClose});
    }
    setTouchable(items, false);
}

void GamePuzzleFind::StartGame() {
    Game::StartGame();
    StartRound();
}

Ref<GamePuzzleFind_Item> GamePuzzleFind::getItem(int id) const {
    const int index = indexOfPiece(items, id);
    return index >= 0 ? items[index] : nullptr;
}

std::vector<Ref<GamePuzzleFind_Item>> GamePuzzleFind::roundItems() const {
    auto chosen = items;
    std::erase_if(chosen, [](const Ref<Item>& item) { return !item || !item->IsActive(); });
    return chosen;
}

bool GamePuzzleFind::countTurn() {
    // With three cards the first two calls give false; the third gives true and resets the count
    // for the next phase.
    if (++itemsOpenCount < std::ssize(roundItems()))
        return false;
    itemsOpenCount = 0;
    return true;
}

// Showing a round.

void GamePuzzleFind::StartRound() {
    // The previous cards go first, or they would still be active and count towards the new round.
    for (const Ref<Item>& item : roundItems())
        item->Delete();
    // With 2 cards left and `itemsOpenNumber` at 3, the round has 2. Drawn cards leave the list,
    // so none comes twice, and an empty list marks the last round.
    for (int drawn = 0; drawn < itemsOpenNumber && !itemsIndexList.empty(); ++drawn) {
        const int index = Random::pick(itemsIndexList);
        items[index]->SetActive(true);
        std::erase(itemsIndexList, index);
    }
    RestartRound();
}

/// Any piece may just have been tapped, so each is put into its state whatever it was doing.
void GamePuzzleFind::RestartRound() {
    roundStarted = false;
    itemsOpenCount = 0;
    setTouchable(items, false);
    for (const Ref<Item>& item : items) {
        if (item && item->IsActive())
            item->reopen();
        else if (item)
            item->CloseItem();
    }
}

Task GamePuzzleFind::StartRound(float delay) {
    co_await Wait::seconds(delay);
    // The game may have ended during the wait.
    if (started)
        StartRound();
}

Task GamePuzzleFind::RestartRound(float delay) {
    co_await Wait::seconds(delay);
    if (started)
        RestartRound();
}

void GamePuzzleFind::openItems(bool open) {
    setTouchable(items, false);
    for (const Ref<Item>& item : roundItems())
        open ? item->OpenItem() : item->CloseItem();
}

Task GamePuzzleFind::GoRound(float delay) {
    co_await Wait::seconds(delay);
    openItems(false);
}

void GamePuzzleFind::onItemClose(int id) {
    // Only cards of the round count, and only during the showing. After a mistake wrong cards
    // close too, and counting them would start the player's turn early.
    if (roundStarted || !getItem(id)->IsActive() || !countTurn())
        return;
    roundStarted = true;
    setTouchable(items, started);
}

// The player's turn.

void GamePuzzleFind::onItemOpen(int id) {
    if (!started)
        return;
    if (!roundStarted) {
        // The cards wait for the last one to open, so they all start `showTime` together.
        if (countTurn())
            for (const Ref<Item>& shown : roundItems())
                shown->CloseItem(showTime);
        return;
    }
    const Ref<Item> item = getItem(id);
    // A found card takes no more taps, so it cannot be counted twice in one turn.
    setTouchable(item->object(), false);
    if (!item->IsActive())
        return onMistake();
    showEffect("sparkles", object(), item->object().position());
    if (countTurn())
        onRoundComplete();
}

void GamePuzzleFind::onMistake() {
    playAudio(audioWrong);
    SendMessage(onWrongMessage);
    mistakes.add();
    if (mistakes.isUsedUp()) {
        setTouchable(items, false);
        return GameFail();
    }
    // Cards found before the mistake do not count; the player has to find the whole round again.
    itemsOpenCount = 0;
    for (const Ref<Item>& item : items)
        if (item)
            item->CloseItem();
    // Two quick mistakes would otherwise leave two showings waiting. While the next round is due
    // none is started, since a wrong card may finish turning after the round was completed.
    nextShowing.stop();
    if (!nextRound.isRunning())
        nextShowing = startTask(RestartRound(failDelay));
}

void GamePuzzleFind::onRoundComplete() {
    // A showing still waiting would turn up cards that are on their way out.
    nextShowing.stop();
    // The fade takes 0.5 of the 2 seconds before the next round, so it is over by the time
    // StartRound() deletes the cards.
    for (const Ref<Item>& item : roundItems())
        tween(item->object()).fadeTo(0).seconds(leavingSeconds);
    playAudio(audioCorrect);
    SendMessage(onRoundMessage);
    if (itemsIndexList.empty())
        GameWinPuzzle();
    else
        nextRound = startTask(StartRound(secondsBetweenRounds));
}

void GamePuzzleFind::GameWinPuzzle() {
    if (!buttonFinish)
        return win();
    // From here on late reports from cards are ignored. With a finish button, win() waits for the
    // tap on it.
    started = false;
    keepWin(currStars());
    buttonFinish.show();
    SendMessage(onFinishMessage);
}

void GamePuzzleFind::onTapFinish(int) {
    buttonFinish.dismiss();
    win();
}
