/*
 * Plays a series of requests: `nextStep` draws an item and a target, the target asks for the item,
 * and the walker fetches it and brings it over. Two indices hold the progress: with both set the
 * item is to be fetched, with `currItemIndex` at -1 it is to be handed over, and with both at -1
 * the next request is awaited. `onGoComplete` tries whichever step is due, and `outTrace` draws
 * the help path to the same goal.
 */
#include "games/puzzle/delivery_maze.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/effects/object_animator.h"
#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/animation/clip_player.h"
#include "flow/cards/menu.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameLabirinthDelivery);

namespace {

// An `ObjectAnimator` takes precedence over a `ClipPlayer`; a target with neither stays still.
void animate(const Object& target, bool active) {
    if (const auto animator = target.get<ObjectAnimator>())
        active ? animator->StartPlay() : animator->stopPlay();
    else if (const auto player = target.get<ClipPlayer>())
        active ? player->play() : player->stop();
}

} // namespace

void GameLabirinthDelivery::Init_This() {
    Menu::attachTapAction(object(), "button-take", duringPlay(&GameLabirinthDelivery::onTake));
    targets = required(targetContainer)->children();
    rndTarget = Randomizer(static_cast<int>(targets.size()));
    rndItem = Randomizer(itemsTotal());
    for (const Ref<Object>& target : targets)
        activateTarget(target, "", false);
}

void GameLabirinthDelivery::StartGame() {
    Game::StartGame();
    nextStep();
}

Task GameLabirinthDelivery::nextStep(float delay) {
    co_await Wait::seconds(delay);
    // Asked after the wait, since the level may have ended in the meantime.
    if (isPlaying())
        nextStep();
}

void GameLabirinthDelivery::nextStep() {
    // After a delivery the index is already -1, so this quiets a target only if one is still
    // asking.
    if (currTargetIndex >= 0)
        activateTarget(targets[currTargetIndex], "", false);
    // Needs draws that do not repeat within a round, as a repeat would ask for an item that has
    // already been taken.
    currItemIndex = rndItem.GetRandom();
    currTargetIndex = rndTarget.GetRandom();
    const auto request = items.at(currItemIndex)->get<ObjectInfo>();
    activateTarget(targets.at(currTargetIndex), request->txt_rus, true);
    playAudio(request->audio_rus);
    SendMessage(onAskMessage);
    outTrace();
}

void GameLabirinthDelivery::activateTarget(Ref<Object> target, const std::string& strText, bool active) {
    animate(*target, active);
    const Ref<Object> bubble = target->find("cloud-text");
    if (!bubble)
        return;
    bubble->setActive(active);
    // The text is written just when the bubble opens. On closing, the old text is hidden along
    // with it.
    if (const Ref<Object> label = bubble->find("txt"); label && active) {
        const auto text = label->get<ObjectText>();
        text->setTextAll(strText);
        text->redraw();
    }
}

/// The skin changes at every turn, so what is carried follows the hand and is no child of it.
void GameLabirinthDelivery::Update_This() {
    if (!carriedPicture)
        return;
    const Ref<Object> hand = walker->object().find("hand");
    // The picture sits a little above the hand and in front of it, or at the walker's own position
    // when the skin has no hand.
    carriedPicture->setPosition((hand ? hand->position() : walkerPosition()) + Vec3(0, 12, -1));
}

void GameLabirinthDelivery::outTrace() {
    if (currItemIndex >= 0)
        outTrace(items[currItemIndex], traceAlpha());
    else if (currTargetIndex >= 0)
        outTrace(targets[currTargetIndex], traceAlpha());
    else
        outTrace(nullptr, 0);
}

void GameLabirinthDelivery::outTrace(Ref<Object> target, float alpha) {
    const Node::List route = target ? routeTo(*target) : Node::List{};
    Log::debug("{} alpha={}", route.size(), alpha);
    outHelpPath(route, alpha);
}

float GameLabirinthDelivery::traceAlpha() const {
    // Help fades out over the first quarter of the items: with 8 of them the alpha is 1, then 0.5,
    // then 0 from the third request on.
    return std::max(0.0f, 1 - 4.0f * itemsCount / itemsTotal());
}

void GameLabirinthDelivery::onGoComplete() {
    if (currItemIndex >= 0)
        onTake();
    else
        onGive();
    // Comes after the attempt, because a take turns the goal from the item to the target, and a
    // delivery leaves no goal at all.
    outTrace();
}

void GameLabirinthDelivery::onTake() {
    if (isWalking)
        return;
    // What is asked for comes first, or an earlier item beside it would keep it out of reach for good.
    const bool wishInReach = currItemIndex >= 0 && isInReach(items[currItemIndex], walkerPosition());
    // While the wanted item is already being carried, `currItemIndex` is -1, so any item in reach
    // counts as a wrong one. With nothing in reach, n is -1 and nothing happens.
    const int n = wishInReach ? currItemIndex : getNearestItemIndex(walkerPosition());
    Log::debug("onTale n={}", n);
    if (wishInReach) {
        Log::info("take item {}", items[n]->name());
        // Copied before `removeItem`, while the item still has its picture to copy.
        if (const Ref<Object> picture = items[n]->find("picture"))
            carriedPicture = picture->copy(object());
        removeItem(n);
        currItemIndex = -1;
    } else if (n >= 0) {
        playAudio(onGetWrongAudio);
        flinch();
    }
}

void GameLabirinthDelivery::onGive() {
    if (currTargetIndex < 0)
        return;
    const auto isNear = [this](const Ref<Object>& target) { return isInReach(target, walkerPosition()); };
    // The target that asks is tried first, so another one close by does not get in its way. Near a
    // different target there is just a sound, and away from all of them nothing.
    if (isNear(targets[currTargetIndex]))
        deliver();
    else if (std::ranges::any_of(targets, isNear))
        playAudio(onIncompleteSound);
}

void GameLabirinthDelivery::deliver() {
    // Clearing the index first means that an arrival during the pause before the next request
    // finds nothing to deliver.
    const Ref<Object> target = targets[std::exchange(currTargetIndex, -1)];
    Log::info("give to {}", target->name());
    countItem();
    Delete(carriedPicture);
    if (itemsCount >= itemsTotal())
        return GameWin(); // The last one keeps asking under the card that ends the level.
    activateTarget(target, "", false);
    playAudio(onGiveItemAudio);
    SendMessage(onGiveMessage);
    // The next request waits for the length of the sound and one second more, so that the two do
    // not overlap.
    startTask(nextStep(lengthOf(onGiveItemAudio) + 1));
}
