/*
 * Builds a burst from alternating fades, where the end of each one starts the next until enough
 * rises are counted.
 */
#include "behaviours/effects/blink.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectBlink);

void ObjectBlink::StartBlink() {
    noteAlpha();
    started = true;
    fade(false);
}

void ObjectBlink::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && !started)
        StartBlink();
}

void ObjectBlink::onTapAction() {
    if (!started && !ignoreTap)
        StartBlink();
}

void ObjectBlink::noteAlpha() {
    if (alphaMax < 0)
        alphaMax = GetAlpha();
}

void ObjectBlink::fade(bool up) {
    rising = up;
    // With blinkTime 1 and blinkCount 3, each fade lasts 0.5 / 3, about 0.17 seconds.
    tween(object())
        .fadeTo(up ? alphaMax : alphaMin)
        .seconds(blinkTime * 0.5f / static_cast<float>(std::max(blinkCount, 1)))
        .then(this, &ObjectBlink::onFadeComplete);
}

void ObjectBlink::onFadeComplete() {
    // Only a finished rise counts, so the burst ends at alphaMax.
    if (rising && ++count >= blinkCount) {
        count = 0;
        started = loop;
    }
    if (started)
        fade(!rising);
}
