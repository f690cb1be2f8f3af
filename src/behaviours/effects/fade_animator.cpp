/*
 * Runs a fade as a signed speed: a tap, `fadeUp` or `fadeDown` sets `da`, which moves the alpha a
 * little each frame and returns to 0 once the fade is over, ready for the next tap.
 */
#include "behaviours/effects/fade_animator.h"

#include "behaviours/message_match.h"
#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(ObjectAnimatorClass);
REGISTER_COMPONENT(ObjectAnimatorFade);

void ObjectAnimatorClass::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
}

float ObjectAnimatorFade::getAlpha() const {
    return object().get<MeshRenderer>()->alpha();
}

void ObjectAnimatorFade::setAlpha(float a) {
    object().get<MeshRenderer>()->setAlpha(a);
}

void ObjectAnimatorFade::whenStarted() {
    setAlpha(alphaFrom);
    if (playOnAwake)
        activateOnTap();
}

void ObjectAnimatorFade::onTapAction() {
    if (da == 0)
        fadeUp();
}

void ObjectAnimatorFade::Update_This() {
    if (pause || da == 0)
        return;
    // A `fadeTime` of 0 gives a whole step of 1 instead of a division by zero.
    const float change = fadeTime > 0 ? da * deltaTime() / fadeTime : glm::sign(da);
    // The clamp yields the bound itself, so the exact comparisons below hold on arrival.
    const float alpha = std::min(std::max(getAlpha() + change, alphaFrom), alphaTo);
    setAlpha(alpha);

    if (da > 0 && alpha == alphaTo) {
        turnOrFinish(frontAndBack);
    } else if (da < 0 && alpha == alphaFrom) {
        turnOrFinish(isLoop);
        if (isLoop)
            SendMessage(onLoopMessage);
    }
}

void ObjectAnimatorFade::turnOrFinish(bool turns) {
    da = turns ? -da : 0;
    if (!turns)
        SendMessage(onFinishMessage);
}
