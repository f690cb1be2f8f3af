/*
 * Fades pictures in three ways. `ObjectFade` works out the alpha afresh each frame from the time
 * since `startPhaseTime`. `ObjectFadeTween` hands each fade to a tween, and `fadeComplete` either
 * starts the next one or ends the chain. `ObjectOnMoveFader` keeps no clock: how far its own x has
 * moved from the start decides what is shown.
 */
#include "behaviours/effects/fades.h"

#include "behaviours/find_watched.h"
#include "behaviours/message_match.h"
#include "behaviours/switch_collider.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(Fade);
REGISTER_COMPONENT(ObjectFade);
REGISTER_COMPONENT(ObjectFadeTween);
REGISTER_COMPONENT(ObjectOnMoveFader);

namespace {

void fadePicturesAndSounds(const Object& tree, float value) {
    for (const Ref<MeshRenderer>& renderer : tree.getInTree<MeshRenderer>(Search::all)) {
        renderer->setAlpha(value);
        switchCollider(renderer->object(), value != 0);
        if (const Ref<SoundSource> source = renderer->object().get<SoundSource>())
            source->volume = value;
    }
}

} // namespace

void ObjectFade::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && !running)
        activateOnTap();
}

void ObjectFade::whenStarted() {
    if (fadeUpFirst)
        showShare(0);
    if (startOnAwake)
        Go();
}

void ObjectFade::onTapAction() {
    if (!running && !blockTapAction)
        Go();
}

void ObjectFade::Update_This() {
    if (!running)
        return;
    // The angle runs to 90 degrees one way and to 180 there and back. With a `fadeTime` of 2 the
    // share is 0.71 after 1 second, 1 after 2 and 0.71 again after 3. A `fadeTime` of 0 goes
    // straight to `endCycle`, so nothing is divided by it.
    if (const float t = now() - startPhaseTime; t < cycleLength())
        showShare(std::sin(glm::radians(90 * t / fadeTime)));
    else
        endCycle();
}

void ObjectFade::Go() {
    // A start in the past enters the first cycle partway; `endCycle` starts later ones from their
    // beginning.
    startPhaseTime = now() - (randomStartPhase ? Random::real(0, cycleLength()) : 0);
    running = true;
}

void ObjectFade::endCycle() {
    // The last frame seldom falls on the very end, so the final value is set outright.
    showShare(oneWay ? 1 : 0);
    if (oneWay)
        SendMessage(fadeUpFirst ? messageRiseFinish : messageFadeFinish);
    startPhaseTime = now();
    running = loop;
}

void ObjectFade::showShare(float share) {
    applyAlpha(object(), std::max(std::lerp(alphaMin, alphaMax, fadeUpFirst ? share : 1 - share), 0.0f));
}

void ObjectFade::applyAlpha(const Object& target, float alpha) const {
    if (const Ref<MeshRenderer> renderer = target.get<MeshRenderer>())
        renderer->setAlpha(alpha);
    if (minColliderAplpha > 0)
        switchCollider(target, alpha >= minColliderAplpha);
    for (int i = 0; fadeChilds && i < target.childCount(); ++i)
        applyAlpha(*target.child(i), alpha);
}

void ObjectFadeTween::StartFade() {
    fadeCount = 0;
    isBack = false;
    fade();
}

void ObjectFadeTween::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && !started)
        StartFade();
    if (matches(message, messageToStop))
        stopFade();
}

void ObjectFadeTween::whenStarted() {
    if (fadeUpFirst && alphaMin >= 0)
        SetAlpha(alphaMin);
    if (startOnAwake)
        StartFade();
}

void ObjectFadeTween::fade() {
    started = true;
    float from = GetAlpha();
    if (alphaMin < 0)
        alphaMin = from;
    if (alphaMax < 0)
        alphaMax = from;
    if (fadeUpFirst && from > alphaMin) {
        from = alphaMin;
        SetAlpha(from);
    }
    // Between 0 and 1, a start at 0.3 goes to 1 and one at 0.8 goes to 0; a tie goes to
    // `alphaMax`.
    const float to = std::abs(from - alphaMax) < std::abs(from - alphaMin) ? alphaMin : alphaMax;
    tween(object())
        .fadeTo(to)
        .seconds(fadeTime)
        .ease(Ease::linear)
        .then(this, &ObjectFadeTween::fadeComplete);
}

void ObjectFadeTween::fadeComplete() {
    // After a stop the tween still arrives here, and this ends the chain.
    if (!started)
        return;
    if (disableColliderOnTransparent)
        switchCollider(object(), GetAlpha() > 0);
    // Only the ways back are counted: with a `fadeCountMax` of 2, four fades run before it stops.
    if (!loop && (oneWay || (isBack && ++fadeCount >= fadeCountMax))) {
        stopFade();
        return;
    }
    isBack = !isBack;
    fade();
}

void ObjectFadeTween::stopFade() {
    Log::info("stop fade");
    started = false;
}

void ObjectOnMoveFader::whenStarted() {
    objs = findWatched(object(), objNames);
    // Names and ranges pair up by index, so names without a range are dropped.
    objs.resize(std::min(objs.size(), visibleRanges.size()));
    objsActive.assign(objs.size(), true);
    startPos = object().localPosition();
    eachFrame();
}

void ObjectOnMoveFader::eachFrame() {
    for (std::size_t i = 0; i < objs.size(); ++i) {
        if (!objs[i])
            continue;
        // `fadeOf` looks through all ranges of the object, so repeated entries agree and do not
        // switch it on and off in turn.
        const std::optional<float> fade = fadeOf(objs[i]);
        if (fade)
            fadePicturesAndSounds(*objs[i], *fade);
        if (objsActive[i] != fade.has_value()) {
            objsActive[i] = fade.has_value();
            objs[i]->setActive(objsActive[i]);
        }
    }
}

std::optional<float> ObjectOnMoveFader::fadeOf(Ref<Object> watched) const {
    const float x = object().localPosition().x - startPos.x;
    std::optional<float> fade;
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const float fromLeft = x - visibleRanges[i].x;
        const float toRight = visibleRanges[i].width - fromLeft;
        if (objs[i] != watched || fromLeft < 0 || toRight < 0)
            continue;
        // For a range from 0 to 1000 and a `fadeSize` of 100, x 50 gives 0.5 and x 970 gives 0.3.
        // Where ranges of one object overlap, the last one listed decides.
        const float fromEnd = toRight <= fadeSize ? toRight : fromLeft;
        fade = fromEnd < fadeSize ? fromEnd / fadeSize : 1;
    }
    return fade;
}
