/*
 * Runs a chain of timed drops while the player steps a walker between the places under the cones.
 * startRound() picks an item, starts its clip and books the next round, and goes on as long as
 * `started` holds. A drop ends either in onCollision(), when it comes near the catcher, or in
 * onItemOut(), when its clip is over; both switch the item off. Cones raise `count` or `misses`,
 * which decide the end of the game and also when hints are shown.
 */
#include "games/catch/cone_catch.h"

#include "behaviours/effects/object_animator.h"
#include "behaviours/messages/collision_triggers.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameCatchSishki);

void GameCatchSishki::Init() {
    cross = required("cross");
    arrow = findWithNameDeep("arrow");
    // Must come before prepareItem(), which takes the height and depth of the walker's places from
    // it.
    walker = required<ObjectAnimator>(walkerName);
    // The order of the cones becomes the order of walkerPlaces, so that one index further is the
    // neighbouring place.
    for (const Ref<Object>& item : PUBLIC::SortByIndex(required(itemsContainer)->children()))
        prepareItem(item);
    rnd = Randomizer(static_cast<int>(items.size()));
    rndTarget = Randomizer(static_cast<int>(itemsTarget.size()));

    // The middle place: index 2 of 5, and also of 4. The at() below throws if there are no cones.
    currPlaceIndex = static_cast<int>(walkerPlaces.size()) / 2;
    walkerGoTo(walkerPlaces.at(currPlaceIndex), 0);
    Menu::AttachTouchAction(object(), "button-left", {this, &GameCatchSishki::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameCatchSishki::onRight});

    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    misses.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));
}

void GameCatchSishki::prepareItem(Ref<Object> item) {
    const auto fall = item->getOrAdd<ObjectAnimator>();
    fall->onFinishActionId = {this, &GameCatchSishki::onItemOut};

    const Ref<Object> thing = item->child(0);
    if (thing->tag() == itemsTag) {
        const Vec3 walkerPos = walker->object().position();
        walkerPlaces.emplace_back(item->position().x, walkerPos.y, walkerPos.z);
        itemsTarget.push_back(fall);
    } else {
        items.push_back(fall);
    }

    const auto reach = thing->getOrAdd<ObjectColliderRadius>();
    reach->onCollision = {this, &GameCatchSishki::onCollision};
    reach->targetName = catcherName;
    reach->is2D = true;
    reach->radius = catchDist;
    item->setActive(false);
}

void GameCatchSishki::StartGame() {
    Game::StartGame();
    startRound();
}

// Drops.

void GameCatchSishki::startRound() {
    if (!started)
        return;
    const Ref<ObjectAnimator> item = getRandomItem();
    item->object().setActive(true);
    // The same items drop again and again, so the clip is rewound before it starts.
    item->setTime(0);
    item->startPlay();
    showEffect("leaves", object(), item->object().position(), 0.6f);
    after(getDelay(), [this] { startRound(); });
}

float GameCatchSishki::getDelay() const {
    // The wait shrinks as cones are caught. With the defaults it goes from 3 seconds to 1, and a
    // share of 0.5 gives 2.
    return mix(maxDelay, minDelay, shareDone(count, maxCount));
}

Ref<ObjectAnimator> GameCatchSishki::getRandomItem() {
    // Even odds between cones and other things, however many there are of either.
    if (Random::real(0, 1) > 0.5f) {
        hideCross();
        if (arrow && helpRequired())
            arrow->setActive(true);
        return drawFrom(itemsTarget, rndTarget);
    }
    const Ref<ObjectAnimator> other = drawFrom(items, rnd);
    if (helpRequired())
        showCross(other->object());
    if (arrow)
        arrow->setActive(false);
    return other;
}

Ref<ObjectAnimator> GameCatchSishki::drawFrom(const Items& list, Randomizer& bag) {
    const int index = bag.GetRandom();
    // The last index is shared by both lists, so after cone 2 a draw of 2 from the other things is
    // drawn again too. The second draw is taken as it comes.
    currItemIndex = index == currItemIndex ? bag.GetRandom() : index;
    return list.at(currItemIndex);
}

void GameCatchSishki::showCross(Ref<Object> objItem) {
    if (crossShowTime <= 0)
        return;
    const Ref<Object> thing = objItem->child(0);
    const auto box = thing->get<BoxCollider>();
    // As a child of the falling thing, the cross moves down with it.
    cross->setParent(thing, Keep::localPose);
    cross->setLocalPosition(Vec3(0, 0, -5) + (box ? box->centre : Vec3()));
    cross->setActive(true);
    // The timer of an earlier cross would otherwise hide this one too soon.
    crossTimer.stop();
    crossTimer = after(crossShowTime, [this] { hideCross(); });
}

void GameCatchSishki::hideCross() {
    cross->setActive(false);
}

// Walking.

void GameCatchSishki::stepBy(int places) {
    if (!isPlaying() || steps.busy())
        return;
    // At an edge the index stays: with 5 places, 4 + 1 is held at 4.
    currPlaceIndex = std::clamp(currPlaceIndex + places, 0, static_cast<int>(walkerPlaces.size()) - 1);
    walkerGoTo(walkerPlaces[currPlaceIndex], moveTime);
}

void GameCatchSishki::walkerGoTo(Vec3 pos, float dt) {
    // A jump plays no clip and does not lead to walkerGoToComplete(); a timed step plays the clip
    // until then.
    if (dt <= 0)
        return walker->object().setPosition(pos);
    walker->startPlay();
    steps.step(*this, walker->object(), pos, {.seconds = dt}, {this, &GameCatchSishki::walkerGoToComplete});
}

void GameCatchSishki::walkerGoToComplete() {
    walker->stopPlay();
}

// Catches and misses.

void GameCatchSishki::onCollision(Ref<Object> collider) {
    if (!isPlaying())
        return;
    const bool isCone = getParentIndex(itemsTarget, collider) >= 0;
    showEffect(isCone ? "sparkles" : "puff", object(), collider->position() + beforeThePlayer);
    // The item is switched off, not the thing in it, because the item is what startRound()
    // switches on again.
    collider->parent()->setActive(false);
    if (isCone)
        onConeCaught();
    else
        playAudio(rndFailAudio.pick(onFailAudio));
}

void GameCatchSishki::onConeCaught() {
    progress->SetCount(++count);
    // The winning cone ends the game here, without the catch sound and message.
    if (count >= maxCount)
        return GameWin(currStars(), "mistakes", misses.count());
    playAudio(onCatchAudio);
    SendMessage(rightMessage);
}

void GameCatchSishki::onItemOut(int id) {
    const Ref<Object> item = findObjectById(object(), id);
    showEffect("puff", object(), item->child(0)->position());
    item->setActive(false); // What has landed can no longer be caught.
    playAudio(onOutAudio);
    if (getParentIndex(itemsTarget, item->child(0)) >= 0)
        onFail();
}

void GameCatchSishki::onFail() {
    // Once `started` is false, a cone that reaches the ground costs nothing.
    if (!started)
        return;
    misses.add();
    SendMessage(wrongMessage);
    if (misses.isUsedUp())
        GameFail();
}

int GameCatchSishki::getParentIndex(const Items& list, Ref<Object> child) {
    return child ? getParentIndex(list, child->id()) : -1;
}

// Compares with the id of the falling thing, not of the item, so callers must pass the first
// child.
int GameCatchSishki::getParentIndex(const Items& list, int id) {
    for (int index = 0; index < std::ssize(list); ++index)
        if (list[index]->object().child(0)->id() == id)
            return index;
    return -1;
}
