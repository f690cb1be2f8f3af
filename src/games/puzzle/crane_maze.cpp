/*
 * Steers a crane from node to node and plays each take as a chain in which one step's callback
 * starts the next: reach, lift, travel to the target, lower, and travel back to `currNode`. The
 * buttons are locked when a walk or a take begins, and `onGoComplete` unlocks them after a walk, a
 * delivery or a mistake that does not end the level. `currItemIndex` moves on as soon as an item
 * is picked up, so during the delivery it already stands for the next one.
 */
#include "games/puzzle/crane_maze.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/effects/fades.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameLabirinthCrane);

namespace {
constexpr int restClip = 0, reachClip = 1, liftClip = 2, lowerClip = 3, returnClip = 4;
constexpr Vec3 walkerBaseScale{1};
} // namespace

void GameLabirinthCrane::Init() {
    MazeLevel::Init();
    walkerContainer = required(walkerContainerName);
    walker = required<ObjectAnimationPlayer>(walkerName);
    currNode = graph.getNearestNode(walker->object().position());
    // Puts the crane exactly on a node, since `currNode` has to be the place where it stands for
    // reach and routes to be right.
    walker->object().setPosition(currNode->point);
    setWalkerState(WalkerState::MOVE);
    target = required(itemsTargetName);
    initItems();
    wrongTakes.begin(failCountMax, interFace, required<ProgressBar>(progressFailName));
    taskProgress = required<ProgressBar>(taskItems);
    taskProgress->Init(itemsTotal(), 1);
    buttonTake = required("button-take");
    Menu::attachTapAction(buttonTake, duringPlay(&GameLabirinthCrane::onTake));
    // Comes last, as it needs `currNode`, the items and `buttonTake`.
    checkButtonsState();
}

void GameLabirinthCrane::initItems() {
    for (int n = 0; n < itemsTotal(); ++n)
        itemActivate(items[n], n == 0);
}

void GameLabirinthCrane::itemActivate(Ref<Object> item, bool active) {
    const Ref<Object> highlight = item->child(0);
    if (!highlight)
        return;
    highlight->setActive(active);
    if (active) {
        const auto blink = highlight->getOrAdd<ObjectFade>();
        blink->fadeTime = 1;
        blink->startOnAwake = blink->loop = true;
    }
}

void GameLabirinthCrane::setWalkerState(WalkerState state) {
    // The clip is played just when the state changes, so walking from node to node does not start
    // the rest clip anew.
    if (std::exchange(walkerState, state) != state)
        walker->Play(state == WalkerState::TAKE ? reachClip : restClip);
}

void GameLabirinthCrane::checkButtonsState() {
    MazeLevel::checkButtonsState();
    showUsable(buttonTake, getNearestItemIndex(currNode->point) >= 0);
    // The help path fades over the first half of the items: with 6 of them its alpha is 1, 0.67,
    // 0.33 and then 0. An item must still be left here, which holds because `onPlaceComplete` wins
    // the level before the index can run past the end.
    outHelpPath(routeTo(*items.at(currItemIndex)), std::max(0.0f, 1 - 2.0f * currItemIndex / itemsTotal()));
}

void GameLabirinthCrane::setButtonsColliders(bool state) {
    for (const Ref<Object>& button : {buttonLeft, buttonRight, buttonUp, buttonDown, buttonTake})
        setTouchable(button, state);
}

int GameLabirinthCrane::getNearestItemIndex(Vec3 pos) const {
    // Slots of items already taken are empty and are passed over.
    for (int n = 0; n < itemsTotal(); ++n)
        if (items[n] && glm::distance(items[n]->position(), pos) <= itemsRadius)
            return n;
    return -1;
}

// Moving.

void GameLabirinthCrane::steer(Node* nodeTo, Vec2) {
    if (walkerState == WalkerState::MOVE)
        goWalkerTo(nodeTo);
}

void GameLabirinthCrane::goWalkerTo(Node* nodeTo) {
    goWalkerTo(nodeTo, {this, &GameLabirinthCrane::onGoComplete});
}

void GameLabirinthCrane::goWalkerTo(Node* nodeTo, Action onComplete) {
    goWalkerTo(nodeTo->point, std::move(onComplete));
    // `currNode` changes only if the move has really begun.
    if (isWalking) {
        currNode = nodeTo;
        setButtonsColliders(false);
    }
}

void GameLabirinthCrane::goWalkerTo(Vec3 posTo, Action onComplete) {
    // Leaves `currNode` as it was, so that after the trip to the target the crane can return to
    // the node it took the item from.
    startMove(walker->object(), posTo, walkerBaseScale, std::move(onComplete));
}

void GameLabirinthCrane::onGoComplete() {
    isWalking = false;
    setWalkerState(WalkerState::MOVE);
    setButtonsColliders(true);
    checkButtonsState();
}

// Taking.

void GameLabirinthCrane::onTake() {
    if (isWalking || walkerState != WalkerState::MOVE)
        return; // A key or a second finger came in the same frame, before the buttons were locked.
    setButtonsColliders(false);
    // Set directly, because `setWalkerState` would play the reach clip itself, without the
    // callback that carries the take on.
    walkerState = WalkerState::TAKE;
    // All items before the wanted one are empty slots by now. If it is in reach it is therefore
    // the first one found, whatever else lies near.
    if (getNearestItemIndex(currNode->point) == currItemIndex) {
        walker->Play(reachClip, {this, &GameLabirinthCrane::onTakeComplete});
    } else {
        walker->Play(reachClip);
        walker->Play(liftClip, duringPlay(&GameLabirinthCrane::onTakeWrong));
    }
    playAudio(onTakeSound);
}

void GameLabirinthCrane::onTakeComplete() {
    // Empties the slot and moves the index on in one go, so the item on the hook can no longer be
    // found in reach.
    placeToWalker(std::exchange(items[currItemIndex++], nullptr));
    walker->Play(liftClip, {this, &GameLabirinthCrane::onTarget});
}

void GameLabirinthCrane::placeToWalker(Ref<Object> item) {
    itemActivate(item, false);
    item->setParent(walkerContainer);
    item->setLocalPosition({});
}

void GameLabirinthCrane::onTarget() {
    goWalkerTo(target->position(), {this, &GameLabirinthCrane::onPlace});
}

void GameLabirinthCrane::onPlace() {
    walker->Play(lowerClip, duringPlay(&GameLabirinthCrane::onPlaceComplete));
}

void GameLabirinthCrane::onPlaceComplete() {
    Log::debug("onPlaceComplete");
    // The delivered item has to be the hook's first child, so the hook must have no other child
    // before it.
    Delete(walkerContainer->child(0));
    showEffect("sparkles", object(), walkerContainer->position());
    if (itemsPorgress)
        itemsPorgress->SetCount(currItemIndex);
    // This bar shows the item that is next, the other the number delivered: after the first
    // delivery they stand at 2 and 1.
    taskProgress->SetCount(currItemIndex + 1);
    walker->Play(returnClip);
    // Has to come before the way back, as `onPlaceFinish` lights up the next item and after the
    // last there is none.
    if (currItemIndex >= itemsTotal())
        return GameWin(currStars(), "mistakes", wrongTakes.count());
    SendMessage(onPlaceMessage);
    goWalkerTo(currNode, {this, &GameLabirinthCrane::onPlaceFinish});
}

void GameLabirinthCrane::onPlaceFinish() {
    playAudio(onSuccessSound);
    itemActivate(items[currItemIndex], true);
    onGoComplete();
}

void GameLabirinthCrane::onTakeWrong() {
    wrongTakes.add();
    // On a failure the method returns before `onGoComplete`, so the buttons stay locked.
    if (wrongTakes.isUsedUp())
        return GameFail();
    playAudio(onWrongSound);
    SendMessage(onWrongMessage);
    onGoComplete();
}
