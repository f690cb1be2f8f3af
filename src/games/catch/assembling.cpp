/*
 * Runs a level in which pieces are dragged to their places. A touch hides the piece and sends out
 * a copy in its stead; the release judges where the copy was dropped, and the copy is deleted when
 * its way back is complete. currDragIndex tells whether the drop is still open, and currDragObject
 * bars a new drag while a copy exists. Places and pieces share one index, which shuffling leaves
 * alone.
 */
#include "games/catch/assembling.h"

#include "behaviours/input/drag.h"
#include "behaviours/motion/scaling.h"
#include "engine/animation/tween.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameAssemble);

void GameAssemble::Init() {
    // The order matters: the bars need the number of places, and the shuffle needs the collected
    // pieces.
    initTargets();
    initItems();
    initBars();
    if (remixItems)
        RemixItems();
    // The pieces stay out of reach until StartGame().
    setItems(false);
}

void GameAssemble::initTargets() {
    targets = PUBLIC::SortByIndex(required(targetsContainerName)->children());
    // A fade of 0 seconds hides the picture at once, without a tween.
    for (const Ref<Object>& place : targets)
        SetActiveChilds(place, false, 0);
}

void GameAssemble::initItems() {
    for (const Ref<Object>& slot : PUBLIC::SortByIndex(required(itemsContainerName)->children())) {
        items.push_back(slot->child(0));
        makeTouchable(items.back())->onTouchActionExternId = duringPlay(&GameAssemble::onTouchItem);
    }
}

void GameAssemble::initBars() {
    if (object().find(progressBarName)) {
        progress = required<ProgressBar>(progressBarName);
        progress->Init(static_cast<int>(targets.size()), 0);
    }
    const auto progressFail = required<ProgressBar>(progressFailName);
    // With a time limit the counter gets no interface, since the stars then go by the clock.
    failCount.begin(failCountMax, hasTimeLimit() ? nullptr : interFace, progressFail);
}

/// Each piece of the first half changes places with one of the second.
void GameAssemble::RemixItems() {
    // With 7 pieces half is 3: pieces 0 to 2 trade with 3 plus a draw, and for draws from 0 to 2
    // the last piece stays in its slot.
    const int half = static_cast<int>(items.size() / 2);
    Randomizer partners(half);
    for (int index = 0; index < half; ++index)
        RemixItems(index, half + partners.GetRandom());
}

// Swaps slots and positions but not the entries in items, so a piece keeps the index of its place.
// The first piece's slot and position are noted before they are overwritten.
void GameAssemble::RemixItems(int first, int second) {
    Object& one = *items[first];
    Object& other = *items[second];
    const Vec3 position = one.position();
    const Ref<Object> slot = one.parent();
    one.setParent(other.parent());
    one.setPosition(other.position());
    other.setParent(slot);
    other.setPosition(position);
}

void GameAssemble::setItems(bool enabled, int enabledID) {
    // With the default id of 0, setItems(false) shuts out the pieces as long as none has the id 0.
    for (const Ref<Object>& piece : items)
        setTouchable(piece, enabled || piece->id() == enabledID);
}

void GameAssemble::SetActiveChilds(Ref<Object> objParent, bool isActive, float dt) {
    const Ref<Object> picture = objParent->child(0);
    picture->setActive(isActive);
    if (dt <= 0)
        return;
    SetAlpha(picture, isActive ? 0 : 1);
    tween(picture).fadeTo(isActive ? 1 : 0).seconds(dt);
}

int GameAssemble::getItemIndex(int id) const {
    return indexOfId(items, id);
}

void GameAssemble::StartGame() {
    Game::StartGame();
    setItems(true);
}

void GameAssemble::onTouchItem(int id) {
    // The copy of the last drag may still be on its way back, even though the pieces can be
    // touched again.
    if (currDragObject)
        return;
    currDragIndex = getItemIndex(id);
    const Ref<Object> piece = items.at(currDragIndex);
    currDragObject = makeDragCopy(*piece, *targets.at(currDragIndex));
    setItems(false);
    piece->setActive(false);
}

/// The copy reaches its full size, and turns to lie as it will lie there, as it reaches the place: a
/// piece may lie aslant on its mat.
Ref<ObjectDrag> GameAssemble::makeDragCopy(const Object& piece, const Object& place) {
    const Ref<Object> copy = piece.copyAt(piece.position(), piece.rotation());
    copy->setParent(object()); // So that it goes with a level that is left in the middle of a drag.

    const auto growth = copy->getOrAdd<ObjectScalePosition>();
    growth->startFromCurrentPos = false;
    growth->scaleTo = Vec3(1);
    growth->posTo = place.position();
    growth->ResetFrom();
    turnFrom = piece.rotation();
    turnTo = place.rotation();

    const auto drag = copy->getOrAdd<ObjectDrag>();
    drag->onReleaseAction = duringPlay(&GameAssemble::onReleaseItem);
    // Not bound to play as the release is: the copy of the last piece is still there when the
    // level is finished, and must be deleted then too.
    drag->onBackAction = {this, &GameAssemble::onGoBackComplete};
    return drag;
}

/// A finger that only brushed a piece is gone before the copy can follow it, and will never drop it.
void GameAssemble::Update_This() {
    if (currDragObject && !currDragObject->IsDrag() && !currDragObject->IsBack() &&
        !TouchObject::isGlobalTouch())
        onGoBackComplete(currDragObject->object().id());
    // Tested anew, because the call above may just have deleted the copy.
    if (currDragObject)
        turnWithGrowth(currDragObject->object());
}

void GameAssemble::turnWithGrowth(Object& copy) const {
    const Ref<ObjectScalePosition> growth = copy.get<ObjectScalePosition>();
    // The turn follows the growth. From a scale of 0.5 to 1 the way is 0.5, so a copy at 0.75 has
    // a share of 0.5 and is turned halfway. A piece that lies at full size has no way to go, and
    // would cause a division by zero.
    const float way = growth ? growth->scaleTo.x - growth->scaleFrom.x : 0;
    if (way == 0)
        return;
    const float share = std::clamp((copy.localScale().x - growth->scaleFrom.x) / way, 0.0f, 1.0f);
    copy.setRotation(glm::slerp(turnFrom, turnTo, share));
}

void GameAssemble::onReleaseItem(int) {
    Log::debug("release: currDragIndex={}", currDragIndex);
    // A correct drop has already closed this drag, although its copy still exists.
    if (currDragIndex < 0)
        return;
    Object& copy = currDragObject->object();
    setTouchable(copy, false); // Caught on its way back, it would be dropped a second time.
    // Depth is left out, so that the distance is the one across the screen.
    const Vec2 miss(copy.position() - targets[currDragIndex]->position());
    Log::debug("dx={} dy={}", miss.x, miss.y);
    // The place is tested first, and wins even close to the slot. With a precision of 50, a drop
    // 30 beside and 40 below is exactly 50 away and still fits. A miss inside slotRadius has no
    // effect but the way back; with a radius of 0, any miss is a mistake.
    if (glm::length(miss) <= precision)
        onReleaseCorrect(currDragIndex);
    else if (distanceXY(copy.position(), items[currDragIndex]->position()) >= slotRadius)
        onReleaseWrong();
}

void GameAssemble::onReleaseCorrect(int index) {
    Log::debug("CORRECT");
    // The copy is made invisible and not deleted here; onGoBackComplete() does that. The index of
    // -1 tells it to leave the piece hidden.
    currDragObject->SetAlpha(0);
    currDragIndex = -1;
    SetActiveChilds(targets[index], true, 0.5f);
    SetAlpha(items[index], 0);
    showEffect("sparkles", object(), targets[index]->position());

    const Sound sound = randomOkAudio.pick(onOkAudios);
    playAudio(sound);
    ++currCount;
    if (progress)
        progress->SetCount(currCount);
    finished = currCount >= std::ssize(items);
    if (finished) {
        // The win waits for the sound, or one second without one. The pieces stay shut off
        // meanwhile, as the touch left them.
        const float delay = sound ? sound->length() : 1;
        stopClockIn(delay);
        keepWin(hasTimeLimit() ? starsByTime() : currStars());
        startTask(GameWin(delay));
    } else
        setItems(true);
    SendMessage(onOkMessage);
}

void GameAssemble::onReleaseWrong() {
    const Sound sound = randomNoAudio.pick(onNoAudios);
    playAudio(sound);
    // Counted first, because the stars and the end of the level below are read from the counter.
    failCount.add();
    if (interFace)
        interFace->SetStars(currStars());
    finished = failCount.isUsedUp();
    if (finished)
        startTask(GameFail(lengthOf(sound)));
    else
        setItems(true);
    SendMessage(onNoMessage);
}

void GameAssemble::onGoBackComplete(int) {
    Log::debug("go back complete: currDragIndex={}", currDragIndex);
    // After a wrong or undecided drop the piece reappears in its slot. After a correct one the
    // index is already -1, and the copy is simply removed.
    if (const int index = std::exchange(currDragIndex, -1); index >= 0) {
        items[index]->setActive(true);
        SetAlpha(items[index], 1);
        setItems(true);
    }
    currDragObject->Delete();
}

Task GameAssemble::GameWin(float delay) {
    co_await Wait::seconds(delay);
    // Stars for mistakes are passed on along with their count; a level with a time limit calls the
    // base class's win without arguments.
    if (hasTimeLimit())
        GameWin();
    else
        GameWin(currStars(), "mistakes", failCount.count());
}

Task GameAssemble::GameFail(float delay) {
    co_await Wait::seconds(delay);
    GameFail();
}
