/*
 * Fades the children of a container as the finger rubs them, and wins the game when as many spots
 * are clean as the container held. A spot adds up the length of the slides in `s` and at the end
 * calls onCompleteAction, which leads to onClean() in the game. There the last spot fixes the
 * stars and starts a delayed win.
 */
#include "games/catch/cleaning.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameCleaner);
REGISTER_COMPONENT(GameCleaner_Item);

void GameCleaner::Init() {
    items = required(itemsContainerName)->children();
    for (const Ref<Object>& item : items) {
        const auto spot = item->add<GameCleaner_Item>();
        spot->audioActions = actionSounds;
        spot->finishAlpha = finishAlpha;
        spot->releaseChildrenHeight = releaseChildrenHeight;
        spot->onCompleteAction = {this, [this, item] {
                                      showEffect("sparkles", object(), item->position());
                                      onClean();
                                  }};
    }
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(static_cast<int>(items.size()), 0);
}

void GameCleaner::onClean() {
    if (count >= std::ssize(items))
        return;
    progressBar->SetCount(++count);
    const Sound sound = rndOnCleanSound.pick(onCleanSounds);
    playAudio(sound);
    SendMessage(onCleanMessage);
    if (count == std::ssize(items)) {
        stopClockIn(lengthOf(sound));
        // The stars are taken before the wait, so the time the last sound needs is not in them.
        keepWin(starsByTime());
        startTask(FinishGame(lengthOf(sound)));
    }
}

Task GameCleaner::FinishGame(float delay) {
    co_await Wait::seconds(delay);
    GameWin();
}

void GameCleaner_Item::whenStarted() {
    audioClipSet.audioClips = audioActions;
    audioClipSet.objBase = this;
    const Vec3 size = object().add<BoxCollider>()->localSize();
    sMax = std::max(size.x, size.y);
}

void GameCleaner_Item::onSlideAction(Vec2 ds) {
    if (clean || !object().getUpwards<Game>()->isPlaying())
        return;
    audioClipSet.Play();
    s += glm::length(ds);
    // Opacity falls evenly from 1 to finishAlpha over sMax pixels. With finishAlpha 0.2 and sMax
    // 200, rubbing 100 pixels gives 1 - 100 * 0.8 / 200 = 0.6, and 200 pixels give 0.2, which
    // completes the spot.
    const float alpha = std::max(0.0f, 1 - s * (1 - finishAlpha) / sMax);
    setAlphaThis(alpha);
    if (s >= sMax || alpha <= finishAlpha)
        onComplete();
}

void GameCleaner_Item::setAlphaThis(float a) {
    if (releaseChildrenHeight == 0)
        SetAlpha(a);
    else
        object().get<MeshRenderer>()->setAlpha(a);
}

void GameCleaner_Item::onComplete() {
    // The flag goes up first so that later slides are ignored; the game is told last, when the
    // spot is already invisible.
    setClean(true);
    if (releaseChildrenHeight != 0)
        releaseChildren();
    setAlphaThis(0);
    onCompleteAction();
}

void GameCleaner_Item::releaseChildren() {
    constexpr float seconds = 0.5f;
    for (const Ref<Object>& child : GetChilds()) {
        child->setZ(0);
        tween(child).moveBy({0, releaseChildrenHeight, 0}).seconds(seconds).ease(Ease::linear);
        tween(child).fadeTo(0).seconds(seconds).ease(Ease::linear);
    }
}

/// A clean spot lets the finger through to any spot that lies beneath it.
void GameCleaner_Item::setClean(bool isClean) {
    clean = isClean;
    setTouchable(object(), !clean);
}

void GameCleaner_Item::Reset() {
    // If the old distance stayed, the next slide would complete the spot at once.
    s = 0;
    setClean(false);
    setAlphaThis(1);
}
