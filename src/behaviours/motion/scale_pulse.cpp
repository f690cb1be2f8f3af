#include "behaviours/motion/scale_pulse.h"

#include "behaviours/message_match.h"

REGISTER_COMPONENT(ScalePulse);
REGISTER_COMPONENT(ObjectScale);
REGISTER_COMPONENT(ObjectScaleXY);

void ScalePulse::CatchMessage(const std::string& message) {
    if (matches(message, startMessage))
        activateOnTap();
}

void ScalePulse::onTapAction() {
    if (std::exchange(onScale, true))
        return;
    startScale = object().localScale();
    startTime = now();
}

void ScalePulse::Update_This() {
    if (!onScale)
        return;
    onTapMessageOn = false;
    if (const float t = now() - startTime; t < scaleTime) {
        showPhase(t / scaleTime);
    } else if (loop) {
        startTime = now();
    } else {
        showPhase(hasHalfCycles() ? 1 : 0);
        onScale = false;
        onTapMessageOn = true;
    }
}

void ScalePulse::showPhase(float shareOfRun) {
    const float degrees = (hasHalfCycles() ? 180.0f : 360.0f) * static_cast<float>(number) * shareOfRun;
    const float swell = (1 - std::cos(glm::radians(degrees))) / 2;
    object().setLocalScale(*startScale * mix(Vec3(1), crest(), swell));
}

void ObjectScale::Stop() {
    onScale = false;
    if (startScale)
        object().setLocalScale(*startScale);
}

void ObjectScale::whenStarted() {
    if (startOnAwake)
        activateOnTap();
}

void ObjectScaleXY::whenStarted() {
    if (startFromAwake)
        activateOnTap();
}
