/*
 * Moves a walker over the vertices of a maze, lets it collect items and decides at each stop
 * whether the level is won. The method steer turns the walker and starts a move; arrive ends it
 * and hands over to onGoComplete, which a subclass can replace. Update_This collects items on the
 * way as well, and both paths go through harvestItem, which leaves a null slot behind. As soon as
 * a move has begun, currNode is its destination and fromNode the vertex that was left.
 */
#include "games/puzzle/walking_maze.h"

#include "behaviours/effects/animation_player.h"
#include "engine/animation/tween.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameLabirinth);

namespace {

using State = GameLabirinth::WalkerState;

constexpr int standClip = 0, walkClip = 1, flinchClip = 2;

/// The standing state that faces the same way.
State facingOf(State state) {
    switch (state) {
    case State::GO_DOWN:
        return State::IDLE_DOWN;
    case State::GO_UP:
        return State::IDLE_UP;
    case State::GO_RIGHT:
        return State::IDLE_RIGHT;
    case State::GO_LEFT:
        return State::IDLE_LEFT;
    default:
        return state;
    }
}

} // namespace

void GameLabirinth::Init() {
    MazeLevel::Init();
    // Needed before setWalker, which puts the walker on this vertex. The state is still NONE, so
    // that first call makes a skin.
    currNode = graph.start();
    setWalker(State::IDLE_DOWN);
    // Item 0 stays in view; harvestItem brings out the others one at a time.
    if (itemsQueueHide)
        for (int n = 1; n < itemsTotal(); ++n)
            items[n]->setActive(false);
    checkButtonsState();
    Init_This();
}

void GameLabirinth::setWalker(State state) {
    const State facing = facingOf(state);
    // A skin is kept only if the facing stays and the state changes, as from IDLE_DOWN to GO_DOWN.
    // The same state twice, such as GO_UP from two vertices in a row, makes a new one.
    if (state == walkerState || facing != facingOf(walkerState))
        createSkin(facing);
    walker->Play(state == facing ? standClip : walkClip);
    // A new skin does not stand where the old one stood, so place and scale are set each time.
    // During a move this would jump to the destination, so the walker has to be at a stand.
    walker->object().setPosition(currNode->point);
    walker->object().setLocalScale(walkerBaseScale * getScaleRate(currNode->point));
    walkerState = state;
}

void GameLabirinth::createSkin(State facing) {
    if (walker)
        walker->Delete();
    const Ref<Object> skin = instantiate(facing == State::IDLE_DOWN ? skinGoDownProto
                                         : facing == State::IDLE_UP ? skinGoUpProto
                                                                    : skinGoRightProto);
    if (facing == State::IDLE_LEFT)
        flip(skin);
    walker = skin->get<ObjectAnimationPlayer>();
    // Read after the flip, so that whatever it does to the scale is kept when setWalker and
    // startMove build on this value.
    walkerBaseScale = skin->localScale();
}

Vec3 GameLabirinth::walkerPosition() const {
    return walker->object().position();
}

void GameLabirinth::flinch() {
    walker->Play(flinchClip);
    walker->Play(isWalking ? walkClip : standClip, nullptr);
}

void GameLabirinth::steer(Node* nodeTo, Vec2 dir) {
    // The turn comes first because it may replace the walker, and goWalkerTo must move the new
    // one.
    setWalker(dir == left    ? State::GO_LEFT
              : dir == right ? State::GO_RIGHT
              : dir == up    ? State::GO_UP
                             : State::GO_DOWN);
    goWalkerTo(nodeTo);
}

void GameLabirinth::goWalkerTo(Node* nodeTo) {
    // The vertices change only when startMove has accepted the move; without a node nothing
    // happens.
    if (nodeTo && startMove(walker->object(), nodeTo->point, walkerBaseScale, {this, &GameLabirinth::arrive}))
        fromNode = std::exchange(currNode, nodeTo);
}

void GameLabirinth::arrive() {
    isWalking = false;
    fromNode = currNode;
    if (!isPlaying())
        return; // The level was lost on the way, and the walker is acting that out.
    walker->Play(standClip);
    checkButtonsState();
    onGoComplete();
}

void GameLabirinth::onGoComplete() {
    // Update_This has been collecting on the way, so an item out of turn is the usual find here.
    if (const int n = getNearestItemIndex(walkerPosition()); n >= 0) {
        if (readyToHarvest(n))
            harvestItem(n);
        else
            onIncomplete();
    } else if (!graph.isGoal(currNode)) {
        // Collected items leave their slots behind, so the list is empty only in a maze that never
        // had any.
        if (!items.empty() && !IsPlayingAudio())
            playAudio(onStopSound);
    } else if (itemsRequired && itemsCount < itemsTotal()) {
        onIncomplete();
    } else {
        GameWin();
    }
}

void GameLabirinth::Update_This() {
    if (!isPlaying())
        return;
    // Harvesting raises currItemN, so with itemsQueue item 3 can follow item 2 in the same pass if
    // both are near enough.
    for (int n = 0; n < itemsTotal(); ++n)
        if (items[n] && readyToHarvest(n) && distanceXY(items[n]->position(), walkerPosition()) < itemsRadius)
            harvestItem(n);
}

bool GameLabirinth::isInReach(Ref<Object> thing, Vec3 pos) const {
    return thing && distanceXY(thing->position(), pos) <= itemsRadius;
}

int GameLabirinth::getNearestItemIndex(Vec3 pos) const {
    for (int n = 0; n < itemsTotal(); ++n)
        if (isInReach(items[n], pos))
            return n;
    return -1;
}

void GameLabirinth::harvestItem(int n) {
    removeItem(n);
    countItem();
    ++currItemN;
    // The next slot can be empty already if items were collected in another order.
    if (itemsQueueHide && currItemN < itemsTotal() && items[currItemN]) {
        const Ref<Object> next = items[currItemN];
        next->setActive(true);
        SetAlpha(next, 0);
        tween(next).fadeTo(1).seconds(1);
    }
}

void GameLabirinth::removeItem(int n) {
    playAudio(onGetItemSound);
    // With the slot emptied at once, Update_This cannot collect the item again while it floats.
    // The callback keeps its own reference to switch the item off after half a second.
    const Ref<Object> item = std::exchange(items[n], nullptr);
    showEffect("sparkles", object(), item->position() + Vec3(0, 40, 0));
    tween(item).moveBy({0, 200, 0}).seconds(0.5f);
    tween(item).fadeTo(0).seconds(0.5f).then(this, [item] { item->setActive(false); });
}

void GameLabirinth::countItem() {
    ++itemsCount;
    if (itemsPorgress)
        itemsPorgress->SetCount(itemsCount);
}

void GameLabirinth::onIncomplete() {
    Log::info("mission isn't complete!");
    playAudio(onIncompleteSound);
    SendMessage(onIncompleteMessage);
}

void GameLabirinth::onPauseStart() {
    Tweens::pause(walker->object());
    Pause_This();
}

void GameLabirinth::onPauseEnd() {
    Tweens::resume(walker->object());
    Unpause_This();
}
