/*
 * Shows and hides objects by message, by chance and by size. `ObjectHider` acts at once on a
 * message. `ObjectHideUnhide` has one due time pending; when it comes, the opposite change is
 * scheduled, the tweens for this one begin, and their end switches the collider. `ShowWhenNear`
 * compares the world scale with a threshold each frame.
 */
#include "behaviours/effects/hiding.h"

#include "behaviours/message_match.h"
#include "behaviours/switch_collider.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(ObjectHider);
REGISTER_COMPONENT(ObjectHideUnhide);
REGISTER_COMPONENT(ShowWhenNear);

void ObjectHider::CatchMessage(const std::string& message) {
    if (matches(message, messageToSwitch))
        setVisibleAloud(!visible);
    if (matches(message, messageToHide))
        setVisibleAloud(false);
    if (matches(message, messageToUnhide))
        setVisibleAloud(true);
}

void ObjectHider::whenStarted() {
    if (hideOnAwake)
        setVisible(false);
}

// Sets each renderer and collider it finds alike, so showing also enables those that were off
// before the hiding.
void ObjectHider::setVisible(bool shown) {
    visible = shown;
    for (const Ref<MeshRenderer>& renderer : object().getInTree<MeshRenderer>(Search::all))
        renderer->setEnabled(shown);
    for (const Ref<Collider>& collider : object().getInTree<Collider>(Search::all))
        collider->setEnabled(shown);
}

void ObjectHider::setVisibleAloud(bool shown) {
    setVisible(shown);
    const Sound& sound = shown ? unhideAudio : hideAudio;
    playAudio(sound ? sound : audioAction);
}

void ObjectHideUnhide::Play() {
    stopped = false;
    // A due time that outlived `Stop` is kept, so play resumes with the change that was next; one
    // already past acts at the next update.
    if (nextVisibleTime >= 0 || nextInvisibleTime >= 0)
        return;
    if (hideFirst)
        scheduleAppearance();
    else
        scheduleHiding(0);
}

void ObjectHideUnhide::Stop() {
    stopped = true;
    Tweens::stop(object());
}

void ObjectHideUnhide::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        Play();
}

void ObjectHideUnhide::whenStarted() {
    // Read before `makeInvisible` sets the alpha to 0, since each appearance fades back to this
    // value.
    alphaMax = GetAlpha();
    if (hideFirst)
        makeInvisible(0);
    if (startOnAwake)
        Play();
}

void ObjectHideUnhide::Update_This() {
    if (stopped)
        return;
    if (nextVisibleTime >= 0 && now() >= nextVisibleTime) {
        scheduleHiding(fadeTime);
        makeVisible();
    } else if (nextInvisibleTime >= 0 && now() >= nextInvisibleTime) {
        scheduleAppearance();
        makeInvisible(fadeTime);
    }
}

void ObjectHideUnhide::scheduleAppearance() {
    nextVisibleTime = now() + Random::real(invisibleTimeMin, invisibleTimeMax) + fadeTime;
    nextInvisibleTime = -1;
}

void ObjectHideUnhide::scheduleHiding(float extraSeconds) {
    // The extra seconds make the stay count from the end of the fade in: with times of 1 to 3 and
    // a `fadeTime` of 0.5, hiding starts 1.5 to 3.5 seconds after the appearance began.
    nextInvisibleTime = now() + Random::real(visibleTimeMin, visibleTimeMax) + extraSeconds;
    nextVisibleTime = -1;
}

void ObjectHideUnhide::makeVisible() {
    tween(object()).moveTo(setOutBy(-hideVector)).local().seconds(fadeTime).ease(Ease::linear);
    tween(object())
        .fadeTo(alphaMax)
        .seconds(fadeTime)
        .ease(Ease::linear)
        .then(this, &ObjectHideUnhide::makeVisibleComplete);
}

void ObjectHideUnhide::makeInvisible(float seconds) {
    const Vec3 place = setOutBy(hideVector);
    // At the start, or with a `fadeTime` of 0, there is nothing to animate and the end state is
    // set directly.
    if (seconds > 0) {
        tween(object()).moveTo(place).local().seconds(seconds).ease(Ease::linear);
        tween(object())
            .fadeTo(0)
            .seconds(seconds)
            .ease(Ease::linear)
            .then(this, &ObjectHideUnhide::makeInvisibleComplete);
    } else {
        object().setLocalPosition(place);
        SetAlpha(0);
        makeInvisibleComplete();
    }
}

void ObjectHideUnhide::makeVisibleComplete() {
    unreachedPlace.reset();
    switchCollider(object(), true);
}

void ObjectHideUnhide::makeInvisibleComplete() {
    unreachedPlace.reset();
    switchCollider(object(), false);
}

// With a `hideVector` of 10 along x, a slide out from 0 that is halted at 4 keeps 10 as its goal,
// so the way back leads to 0 and not to -6.
Vec3 ObjectHideUnhide::setOutBy(Vec3 way) {
    // From where the last move should have ended, so that a halt shifts neither place.
    unreachedPlace = unreachedPlace.value_or(object().localPosition()) + way;
    return *unreachedPlace;
}

void ShowWhenNear::whenStarted() {
    // Sets the renderers whatever `shown` says, so that both agree from the start; `eachFrame`
    // then acts only on a change.
    show(isNear());
}

void ShowWhenNear::eachFrame() {
    if (isNear() != shown)
        show(!shown);
}

bool ShowWhenNear::isNear() const {
    return object().worldScale().x >= nearScale;
}

void ShowWhenNear::show(bool near) {
    shown = near;
    for (const Ref<MeshRenderer>& renderer : object().getInTree<MeshRenderer>(Search::all))
        renderer->setEnabled(near);
}
