#include "behaviours/motion/shaking.h"

#include "behaviours/message_match.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectShaker);
REGISTER_COMPONENT(ObjectOscillator);

namespace {

float givenOrRandomSign(float dir) {
    return dir != 0 ? dir : static_cast<float>(1 - 2 * roundHalfEven(Random::real(0, 1)));
}

/// Like a sine of so many periods, but in straight lines.
float triangleWave(float periods) {
    return 1 - 4 * std::abs(std::remainder(periods - 0.25f, 1.0f));
}

/// A sine of `swings` periods over a run, which dies away towards the end unless it loops.
float sineSwing(float swings, float shareOfRun, bool loops) {
    return std::sin(glm::radians(360 * swings * shareOfRun)) * (loops ? 1 : 1 - shareOfRun);
}

/// With `oneSided`, always to the side of `sign`.
float directed(float swing, float sign, bool oneSided) {
    return sign * (oneSided ? std::abs(sign * swing) : swing);
}

} // namespace

void ObjectShaker::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart) && !isON)
        activateOnTap();
    if (matches(message, messageToStop))
        stop();
}

void ObjectShaker::whenStarted() {
    if (startOnAwake)
        activate();
}

void ObjectShaker::Update_This() {
    if (!isON)
        return;
    if (const float t = now() - startTime; t < shakeTime) {
        object().setLocalRotation(*startRotation);
        object().setRotation(turnAboutZ(-angleAt(t / shakeTime)) * object().rotation());
        return;
    }
    stop();
    if (loop)
        activate();
}

void ObjectShaker::activate() {
    if (std::exchange(isON, true))
        return;
    startTime = now();
    startRotation = object().localRotation();
    dirSign = givenOrRandomSign(dir);
}

void ObjectShaker::stop() {
    isON = false;
    if (startRotation)
        object().setLocalRotation(*startRotation);
}

float ObjectShaker::angleAt(float shareOfRun) const {
    if (linear)
        return dirSign * angleMax * triangleWave(shakeNum * shareOfRun);
    return directed(angleMax * sineSwing(shakeNum, shareOfRun, loop), dirSign, half);
}

void ObjectOscillator::Stop() {
    isON = false;
    if (startPosition)
        object().setLocalPosition(*startPosition);
}

void ObjectOscillator::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activate();
}

void ObjectOscillator::whenStarted() {
    if (startOnAwake)
        activate();
}

void ObjectOscillator::Update_This() {
    if (!isON)
        return;
    if (const float t = now() - startTime; t < actionTime) {
        object().setLocalPosition(*startPosition + offsetAt(t / actionTime));
    } else if (loop) {
        startTime = now();
        object().setLocalPosition(*startPosition);
    } else {
        Stop(); // Before the message, which may start the next run from this place.
        SendMessage(messageOnFinish);
    }
}

void ObjectOscillator::activate() {
    if (std::exchange(isON, true))
        return;
    dirSignX = givenOrRandomSign(dir);
    dirSignY = givenOrRandomSign(dir);
    startTime = now();
    startPosition = object().localPosition();
}

Vec3 ObjectOscillator::offsetAt(float shareOfRun) const {
    const float swing = sineSwing(oscillNum, shareOfRun, loop);
    return {directed(maxDX * swing, dirSignX, half), directed(maxDY * swing, dirSignY, half), 0};
}
