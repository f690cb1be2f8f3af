/*
 * Turns objects by touch in two ways, and builds a puzzle on the second. ObjectRotor follows the
 * finger's bearing around its centre for as long as the touch lasts. ObjectRotorTap keeps its
 * angle as a number beside the visible tween, and reports when that number equals startRotation
 * and the turn is over. ObjectPipeline gives its children such rotors and polls them until none is
 * unsolved.
 */
#include "behaviours/input/rotors.h"

#include "behaviours/message_match.h"
#include "behaviours/motion/scale_pulse.h"
#include "engine/animation/tween.h"
#include "engine/base/plane.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(ObjectRotor);
REGISTER_COMPONENT(ObjectRotorTap);
REGISTER_COMPONENT(ObjectPipeline);

namespace {

constexpr float turningShare = 0.9f; // Of `delayTap`, so that a turn is over before the next.
constexpr float pipeTapDelay = 0.5f;

void stopTakingTaps(const Object& object) {
    if (const Ref<Collider> collider = object.get<Collider>())
        collider->setEnabled(false);
}

} // namespace

void ObjectRotor::whenStarted() {
    for (const std::string& name : linkedNames)
        linkedRotors.push_back(findWithNameDeep(name));
    started |= messageToStart.empty();
}

void ObjectRotor::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        started = true;
    // Stopping also lets go of a turn under way; the finger has to touch the rotor again after a
    // restart.
    if (matches(message, messageToStop))
        started = touched = false;
}

void ObjectRotor::onTouchAction() {
    if (!started || touched || getTouchPointScreen() == NULL_VECTOR2)
        return;
    touched = true;
    startTouchPos = getTouchPointScreen();
    startAngle = angleOnScreen();
}

void ObjectRotor::Update_This() {
    if (!touched)
        return;
    const Vec2 point = getTouchPointScreen();
    if (point == NULL_VECTOR2) {
        touched = false;
        startTouchPos = NULL_VECTOR2;
        return;
    }
    // The start angle plus the change in bearing: from 30, a finger going from 10 to 55 wants 75.
    // A bearing that jumps from 170 to -170 gives -340, which as a rotation equals the true 20.
    const float wanted = startAngle + bearingOf(point) - bearingOf(startTouchPos);
    // Only the difference to the angle now shown is applied, so errors do not build up;
    // normalizing keeps the repeated products a valid rotation.
    object().setRotation(glm::normalize(turnAboutZ(wanted - angleOnScreen()) * object().rotation()));
}

float ObjectRotor::angleOnScreen() const {
    return angleOf(object().rotation() * Vec3(1, 0, 0));
}

float ObjectRotor::bearingOf(Vec2 screenPoint) const {
    return angleOf(Camera::main()->screenToWorld(screenPoint) - object().position());
}

void ObjectRotorTap::whenStarted() {
    if (!randomStartRotation)
        return;
    // Setting both keeps the random start from being taken for a change that Update_This should
    // report.
    lastRotation = thisRotation = 90.0f * Random::integer(1, 3);
    object().rotateBy({0, 0, thisRotation});
}

void ObjectRotorTap::activate() {
    if (isTurning())
        return;
    startTime = now();
    Log::info("{} vs {}", thisRotation, startRotation);
    // Counted modulo 360, so 270 plus 90 gives 0 again. The exact comparison with startRotation
    // works only for a value from 0 up to 360 that the steps can reach.
    lastRotation = std::exchange(thisRotation, glm::mod(thisRotation + angleStep, 360.0f));
    tween(object())
        .rotateBy(angleStep)
        .seconds(turningShare * delayTap)
        .ease(linear ? Ease::linear : Ease::easeInOutSine);
}

void ObjectRotorTap::Update_This() {
    // The first test holds until delayTap is over, so the message waits for the turn to end; the
    // second stops it from being sent every frame.
    if (isRotated() || thisRotation == lastRotation)
        return;
    Log::info("thisRotation={}, startRotation={}", thisRotation, startRotation);
    lastRotation = thisRotation;
    SendMessage(onZeroMessage);
    if (blockOnZero)
        stopTakingTaps(object());
}

void ObjectPipeline::whenCreated() {
    for (const Ref<Object>& child : GetChilds()) {
        if (child->tag() == "STATIC")
            continue;
        // The children of a copied puzzle have their rotors already.
        const Ref<ObjectRotorTap> pipe = pipes.emplace_back(child->getOrAdd<ObjectRotorTap>());
        pipe->randomStartRotation = true;
        pipe->delayTap = pipeTapDelay;
    }
}

void ObjectPipeline::eachFrame() {
    // A pipe still turning counts as unsolved, so the end waits for the last turn. Deleted pipes
    // are passed over.
    const auto isUnsolved = [](const Ref<ObjectRotorTap>& pipe) { return pipe && pipe->isRotated(); };
    if (!pipes.empty() && std::ranges::none_of(pipes, isUnsolved))
        onComplete();
}

void ObjectPipeline::onComplete() {
    // The empty list keeps eachFrame from completing the puzzle again.
    pipes.clear();
    SendMessage(onCompleteMessage);
    // Runs over all children, so the "STATIC" ones pulse as well.
    for (const Ref<Object>& child : GetChilds()) {
        addScaler(*child);
        stopTakingTaps(*child);
    }
}

void ObjectPipeline::addScaler(Object& obj) {
    const Ref<ObjectScale> pulse = obj.add<ObjectScale>();
    pulse->startOnAwake = true;
    pulse->scaleTo = 1.2f;
    pulse->scaleTime = 0.5f;
}
