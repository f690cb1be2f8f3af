/*
 * Turns a drag on an own piece into a shot and waits for the result. A touch selects the piece,
 * Update_This follows the finger and draws the trace, and letting go throws the piece the opposite
 * way. While throwItemIndex is set, no other piece can be picked and checkFinish does not judge;
 * the piece's stop report clears it. Subclasses call initItems and initTrace, and decide what a
 * border contact and the remaining pieces mean.
 */
#include "games/catch/flick_game.h"

#include "engine/base/plane.h"
#include "engine/scene/templates.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/show_effect.h"

namespace {

/// A pull of no more than this is a slip of the finger.
constexpr float deadPull = 40;

} // namespace

REGISTER_COMPONENT(FlickGame);

void FlickGame::initItems() {
    const Callback<int> onOut{this, &FlickGame::onItemOut};
    itemsMy = getItemsList(myItemsContainer, duringPlay(&FlickGame::onItemTouch),
                           {this, &FlickGame::onItemStop}, onOut);
    // No touch callback, so these can't be aimed. The stop callback can be empty too, because a
    // stop is reported only after Throw, which is called just for own pieces.
    itemsEnemy = getItemsList(enemyItemsContainer, nullptr, nullptr, onOut);
    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(getItemsCount(itemsEnemy), 0);
}

FlickGame::Items FlickGame::getItemsList(const std::string& containerName, Callback<int> onTouch,
                                         Callback<int> onStop, Callback<int> onOut) {
    Items items;
    for (const Ref<Object>& child : PUBLIC::SortByIndex(required(containerName)->children())) {
        items.push_back(addItem(*child, onStop, onOut));
        items.back()->onTouchActionExternId = onTouch;
    }
    return items;
}

Ref<Object> FlickGame::initTrace(int n, float scaleMax, float scaleMin) {
    const Ref<Object> dots = Object::create("TRACE", object());
    for (int i = 0; i < n; ++i) {
        const Ref<Object> dot = Templates::create(dotProto, dots);
        // Ten dots from 1 to 0.5 divide by 9, so the last gets exactly 0.5. The lower bound of 1
        // avoids dividing by zero for a single dot.
        dot->setLocalScale(Vec3(mix(scaleMax, scaleMin, i / std::max(n - 1.0f, 1.0f))));
        RedrawSprite(dot);
    }
    dots->setActive(false);
    return dots;
}

int FlickGame::getItemIndex(const Items& items, int id) {
    const auto found =
        std::ranges::find_if(items, [id](const auto& item) { return item && item->object().id() == id; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int FlickGame::getItemsCount(const Items& items) {
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return bool(item); }));
}

FlickGame::Items& FlickGame::clearItem(Items& items, int id, const Sound& onClearAudio) {
    if (const int index = getItemIndex(items, id); index >= 0) {
        showEffect("puff", object(), items[index]->object().position());
        Delete(items[index]->object());
        playAudio(onClearAudio);
    }
    return items;
}

void FlickGame::knockOut(int id) {
    if (getItemIndex(itemsEnemy, id) < 0)
        return;
    clearItem(itemsEnemy, id, onEnemyOutAudio);
    if (started) // After a loss nobody must cheer a piece that slides off behind the card.
        SendMessage(onEnemyOutMessage);
    // Empty slots are the pieces knocked out: 8 slots with 6 still filled give 2.
    progressBar->SetCount(std::ssize(itemsEnemy) - getItemsCount(itemsEnemy));
}

void FlickGame::checkFinish() {
    if (started && !finished && throwItemIndex < 0)
        judge();
}

void FlickGame::onItemTouch(int id) {
    if (currItemIndex >= 0 || throwItemIndex >= 0)
        return;
    currItemIndex = getItemIndex(itemsMy, id);
    Log::debug("Touch: {}", currItemIndex);
}

void FlickGame::onItemStop(int /*id*/) {
    Log::debug("stop");
    throwItemIndex = -1;
    checkFinish();
}

void FlickGame::Update_This() {
    if (currItemIndex < 0)
        return;
    // Comes first because the aimed piece may have been removed, and the branches below
    // dereference it.
    if (!itemsMy[currItemIndex] || !isPlaying())
        endPull();
    else if (TouchObject::getTouchPointScreen() != NULL_VECTOR2)
        pullTo(TouchObject::getTouchPoint());
    else if (isPulling())
        release();
}

void FlickGame::pullTo(Vec2 point) {
    if (!isPulling()) {
        // The pull is measured from where the finger was first seen, not from the piece's centre.
        startTouchPos = point;
        trace->setPosition(itemsMy[currItemIndex]->object().position() - Vec3(0, 0, 5));
        trace->setActive(true);
    }
    drawTrace(glm::distance(lastTouchPos, startTouchPos) > deadPull ? point - startTouchPos : Vec2());
    // Kept for release, which runs when there is no touch point left to read.
    lastTouchPos = point;
}

void FlickGame::drawTrace(Vec2 dv) {
    // With the defaults a pull of 150 gives 250, and ten dots stand at 0, 25 and so on up to 225.
    // Pulls beyond maxDragDist draw no longer trace.
    const float length = maxTraceLenght * std::min(glm::length(dv), maxDragDist) / maxDragDist;
    const int dots = trace->childCount();
    for (int i = 0; i < dots; ++i)
        trace->child(i)->setLocalPosition({length * i / dots, 0, 0});
    trace->setLocalAngle(dv == Vec2() ? 0 : angleOf(-dv));
}

void FlickGame::release() {
    const Vec2 pull = lastTouchPos - startTouchPos;
    if (const float length = glm::length(pull); length > deadPull) {
        // The larger divisor caps the speed: with the defaults a pull of 150 gives 5, while 300
        // and 600 both give 10.
        itemsMy[currItemIndex]->Throw({-pull * maxForce / std::max(maxDragDist, length), 0});
        throwItemIndex = currItemIndex;
    }
    endPull();
}

void FlickGame::endPull() {
    currItemIndex = -1;
    startTouchPos = NULL_VECTOR2;
    // A pause also ends a pull, and may do so while there is no trace.
    if (trace)
        trace->setActive(false);
}
