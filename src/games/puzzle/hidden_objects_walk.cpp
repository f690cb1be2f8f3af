/*
 * Lets the player collect things in any order and wins once every slot of items is empty. A tap is
 * turned into an index; with a walker, walkTo brings the figure there first, and then takeItem
 * empties the slot and chooses between pickUp and sendAloft. Both lead to onTakeItemComplete,
 * which checks for the win. Slots are emptied, not erased, because one index serves both items and
 * dots, and a walk under way holds on to its index until it arrives.
 */
#include "games/puzzle/hidden_objects_walk.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "flow/public.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameHiddenObjects);
REGISTER_COMPONENT(GameHiddenObjects_Item);

namespace {

Vec3 middleOf(const Object& item) {
    return item.position() + item.get<Collider>()->centre;
}

} // namespace

void GameHiddenObjects::Init() {
    // Both lists are sorted the same way, since a thing and its dot are matched by index alone.
    dots = PUBLIC::SortByIndex(required("PROGRESS")->children());
    items = PUBLIC::SortByIndex(required(itemsContainerName)->children());
    for (const Ref<Object>& item : items)
        makeTouchable(item)->onTapActionExternId = duringPlay(&GameHiddenObjects::onTapItem);
    if (const auto figure = object().find(walkerName)) {
        walker = figure->getOrAdd<ClipPlayer>();
        PlayAnimation(walker, walkerIdleClip);
    }
}

int GameHiddenObjects::getItemIndex(int id) const {
    return indexOfId(items, id);
}

int GameHiddenObjects::getItemsCount() const {
    return static_cast<int>(std::ranges::count_if(items, [](const Ref<Object>& item) { return !!item; }));
}

void GameHiddenObjects::onTapItem(int id) {
    const int index = getItemIndex(id);
    // A thing already taken has left its slot, so a late tap on it ends here.
    if (index < 0)
        return;
    if (walker)
        walkTo(index);
    else
        takeItem(index);
}

void GameHiddenObjects::walkTo(int index) {
    Object& figure = walker->object();
    const Vec3 target{Vec2(items[index]->position()), figure.position().z};
    flipWalker(target);
    PlayAnimation(walker, walkerGoClip);
    playAudio(walkerGoAudio);
    tween(figure)
        .moveTo(target)
        .seconds(walkSeconds(Vec2(target - figure.position())))
        .ease(Ease::linear)
        .then(this, [this, index] { takeItem(index); });
}

/// The speed is a blend of the two, by the direction of the way.
float GameHiddenObjects::walkSeconds(Vec2 way) const {
    // A way of (300, 0) at the speed (150, 100) takes 90000 / 45000 = 2 seconds; (300, 300) takes
    // 180000 / 75000 = 2.4. A way of no length has a pace of 0, and the test avoids dividing by
    // it.
    const float pace = glm::dot(glm::abs(way), walkerSpeed);
    return pace > 0 ? glm::dot(way, way) / pace : 0;
}

void GameHiddenObjects::flipWalker(Vec3 posTo) {
    Object& figure = walker->object();
    const float facing = figure.localScale().z;
    // The sign of the z scale stands for the facing, positive toward greater x. With a facing of 1
    // and a target 50 to the left the product is -50, so the figure turns; a target straight above
    // gives 0 and leaves it as it is.
    if ((posTo.x - figure.position().x) * facing < 0)
        flip(figure);
}

void GameHiddenObjects::takeItem(int index) {
    // The slot is emptied before the take is shown, so getItemsCount leaves the thing out while it
    // is still fading.
    const Ref<Object> item = std::exchange(items[index], nullptr);
    setTouchable(item, false);
    showEffect("sparkles", object(), middleOf(*item));
    SendMessage(onTakeMessage);
    const auto companion = item->get<GameHiddenObjects_Item>();
    const float seconds = companion ? pickUp(*companion) : sendAloft(item);
    for (const Ref<Object>& fading : {item, std::exchange(dots.at(index), nullptr)})
        tween(fading).fadeTo(0).seconds(seconds).ease(Ease::linear);
}

float GameHiddenObjects::pickUp(const GameHiddenObjects_Item& item) {
    if (walker) {
        flipWalker(middleOf(item.object()));
        PlayAnimation(walker, item.takeAnimationClip);
    }
    playAudio(item.takeAudioClip);
    // Without a walker the clip isn't played, but it still sets how long the take lasts. With no
    // clip the thing vanishes at once.
    const float seconds = item.takeAnimationClip ? item.takeAnimationClip->length() : 0;
    startTask(takeItemComplete(seconds));
    return seconds;
}

float GameHiddenObjects::sendAloft(Ref<Object> item) {
    const float top = TouchObject::screenToWorldY(Screen::height() / 2.0f);
    const float seconds = 0.5f * std::abs(object().position().y - top) / top;
    const Vec3 from = item->position();
    tween(item)
        .moveTo({from.x, top, from.z})
        .seconds(seconds)
        .ease(Ease::linear)
        .then(this, &GameHiddenObjects::onTakeItemComplete);
    playAudio(rndTake.pick(takeAudio));
    return seconds;
}

Task GameHiddenObjects::takeItemComplete(float delay) {
    co_await Wait::seconds(delay);
    onTakeItemComplete();
}

void GameHiddenObjects::onTakeItemComplete() {
    if (!isPlaying())
        return;
    // A walker who has set off for the next thing keeps walking.
    if (walker && !Tweens::isRunning(walker->object()))
        PlayAnimation(walker, walkerIdleClip);
    checkFinish();
}

void GameHiddenObjects::checkFinish() {
    // Takes can overlap. If the last two slots are both empty when the first of the takes
    // completes, that one wins, and finished stops the second.
    if (finished || getItemsCount() > 0)
        return;
    finished = true;
    GameWin();
}
