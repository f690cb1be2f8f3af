/*
 * Turns taps on the children of one container into progress toward a win or, for traps, toward a
 * loss. Each tap goes through onTapItem to discover or springTrap, and both send the item away
 * with flyOff. An enabled collider marks an item as still in play, and both the tap handler and
 * the hint go by it. Every update compares the time since the last find with the delay and may
 * switch the hint on; the next find switches it off.
 */
#include "games/puzzle/hidden_object.h"

#include "behaviours/motion/scale_pulse.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "flow/hud/item_bars.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameHiddenObject);

namespace {

constexpr float flightHeight = 300;
constexpr float flightSeconds = 0.5f;

bool isTrap(const Ref<Object>& item) {
    return item->tag() == "OBSTACLE";
}

// Traps are ruled out, so the hint can't lead the player to one.
bool isStillHiding(const Ref<Object>& item) {
    return !isTrap(item) && item->get<Collider>()->isEnabled();
}

void flyOff(Ref<Object> item, float rise) {
    // Its clips stop where they are: one that sets a picture's alpha, as the tears of a cry do,
    // would bring that picture back while the rest of the item fades.
    for (const Ref<ClipPlayer>& clips : item->getInTree<ClipPlayer>())
        clips->stop();
    // Two tweens of equal length run side by side, so the item is fully faded just as its flight
    // ends.
    tween(item).moveBy({0, rise, 0}).seconds(flightSeconds);
    tween(item).fadeTo(0).seconds(flightSeconds).ease(Ease::linear);
    setTouchable(item, false);
}

void startPulse(Object& item) {
    const auto pulse = item.getOrAdd<ObjectScale>();
    pulse->scaleTo = 1.4f;
    pulse->scaleTime = 0.5f;
    pulse->loop = true;
    pulse->Play();
}

} // namespace

void GameHiddenObject::Init() {
    Log::debug("+ + + Init");
    items = required(itemsContainer)->children();
    for (const Ref<Object>& item : items)
        makeTouchable(item)->onTapActionExternId = duringPlay(&GameHiddenObject::onTapItem);
    // Ten items with three traps among them give 7.
    maxCount = static_cast<int>(std::ssize(items) - std::ranges::count_if(items, isTrap));

    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    if (object().find("PROGRESS-FAIL")) {
        progressFail = required<ProgressBar>("PROGRESS-FAIL");
        // This bar starts full and empties: with a maxFailCount of 3 it shows 2, 1 and 0 after the
        // traps.
        progressFail->Init(maxFailCount, maxFailCount);
    }
    if (helpPointer)
        helpPointer->setActive(false);
}

int GameHiddenObject::getItemIndex(int id) const {
    return indexOfId(items, id);
}

void GameHiddenObject::onTapItem(int id) {
    // Entries stay in items after a find, so the index of an item that has left is still valid.
    // For an unknown id, at() would throw on the -1.
    const Ref<Object> item = items.at(getItemIndex(id));
    if (!item->get<Collider>()->isEnabled())
        return; // Two fingers were on it, and this is the later one.
    if (isTrap(item))
        springTrap(item);
    else
        discover(item);
}

void GameHiddenObject::springTrap(Ref<Object> trap) {
    ++failCount;
    if (progressFail)
        progressFail->SetCount(maxFailCount - failCount);
    playAudio(onObstacleAudio);
    showEffect("puff", object(), trap->position());
    flyOff(trap, -flightHeight);
    if (failCount >= maxFailCount)
        GameFail();
}

void GameHiddenObject::discover(Ref<Object> item) {
    ++count;
    SetProgress(item);
    SendMessage(onFoundMessage);
    lastFoundTime = now();
    HelpOn(false);

    const Sound sound = rnd.pick(onFoundAudios);
    playAudio(sound);
    showEffect("sparkles", object(), item->position());
    flyOff(item, flightHeight);
    if (count >= maxCount) {
        // The stars are worked out at the moment of the last find, while GameWin waits until the
        // sound has run its length.
        stopClockIn(lengthOf(sound));
        keepWin(starsByTime());
        startTask(onFinish(lengthOf(sound)));
    }
}

void GameHiddenObject::SetProgress(Ref<Object> obj) {
    if (const auto portraits = progress->object().get<ProgressBarAssembled>())
        portraits->Add(obj);
    else
        progress->SetCount(count);
}

Task GameHiddenObject::onFinish(float delay) {
    co_await Wait::seconds(delay);
    GameWin();
}

void GameHiddenObject::CheckHelp() {
    // The later of the two times counts, which also covers the -1 before the first find. With a
    // start at 100 and a delay of 15 the hint comes after 115; a find at 130 puts it off until
    // after 145. Without the test of helpOn it would be started again on each update.
    if (isPlaying() && !helpOn && now() - std::max(startTime, lastFoundTime) > getHelpDelay())
        HelpOn(true);
}

void GameHiddenObject::HelpOn(bool on) {
    helpOn = on;
    Log::debug("help {}", on ? "on" : "off");
    if (on)
        showHint();
    else
        hideHint();
}

void GameHiddenObject::showHint() {
    const auto target = std::ranges::find_if(items, isStillHiding);
    if (target == items.end())
        return;
    if (!helpPointer)
        return startPulse(**target);
    // The pointer takes over x and y but keeps its own z, and so its depth in the scene.
    helpPointer->setPosition({Vec2((*target)->position()), helpPointer->position().z});
    helpPointer->setActive(true);
}

void GameHiddenObject::hideHint() {
    if (helpPointer)
        return helpPointer->setActive(false);
    // Which item pulses is not remembered, so every ObjectScale among the items is stopped.
    for (const Ref<Object>& item : items)
        if (const auto pulse = item->get<ObjectScale>())
            pulse->Stop();
}
