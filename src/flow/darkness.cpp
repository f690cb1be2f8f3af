/*
 * Fades an object by tweening its alpha, and reports a finished fade first by a message and then
 * by a callback. alfa holds the aim, not the current alpha, so startFade can turn round in
 * mid-fade. Going inactive after a fade down is left to eachFrame, which gives a new fade up the
 * chance to prevent it.
 */
#include "flow/darkness.h"

#include "engine/animation/tween.h"

REGISTER_COMPONENT(Darkness);

void Darkness::whenStarted() {
    if (downOnAwake)
        setAlpha(0);
}

void Darkness::eachFrame() {
    if (std::exchange(toKill, false) && messageToFadeUp.empty())
        object().setActive(false);
}

void Darkness::setAlpha(float a) {
    alfa = a;
    SetAlpha(a);
}

void Darkness::fadeUp(Action onCompleteAction) {
    onComplete = std::move(onCompleteAction);
    toKill = false; // Switching off now would stall this fade, and whatever waits for it.
    SetAlpha(0);
    alfa = maxAlpha;
    tween(object())
        .fadeTo(maxAlpha)
        .seconds(fadeTime)
        .ease(Ease::linear)
        .then(this, &Darkness::fadeUpComplete);
}

void Darkness::fadeDown(Action onCompleteAction) {
    onComplete = std::move(onCompleteAction);
    alfa = 0;
    if (GetAlpha() > 0) {
        tween(object())
            .fadeTo(0)
            .seconds(fadeTime)
            .ease(Ease::linear)
            .then(this, &Darkness::fadeDownComplete);
        return;
    }
    // A fade up that has just begun is still at alpha 0 and would go on rising.
    Tweens::stop(object());
    SetAlpha(0);
    fadeDownComplete();
}

void Darkness::startFade() {
    if (alfa > 0)
        fadeDown();
    else
        fadeUp();
}

void Darkness::CatchMessage(const std::string& message) {
    if (message == messageToStart)
        startFade();
    if (message == messageToFadeUp)
        fadeUp();
    if (message == messageToFadeDown)
        fadeDown();
}

void Darkness::fadeUpComplete() {
    SendMessage(messageFadeUpFinish);
    onComplete();
}

void Darkness::fadeDownComplete() {
    // Set before the reports, so that a fadeUp called from either can clear it.
    toKill = true;
    SendMessage(messageFadeDownFinish);
    onComplete();
}
