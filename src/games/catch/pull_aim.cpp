/*
 * Turns a finger's drag into a throw velocity, one call of follow per frame. The pull is measured
 * from where the touch began, and the dots are placed with the same ballistic formulas as a
 * flight. The velocity outlives the release until takeVelocity fetches it.
 */
#include "games/catch/pull_aim.h"

#include "behaviours/motion/ballistic.h"
#include "core/touch_object.h"
#include "engine/scene/templates.h"

void PullAim::begin(Ref<Object> dotParent, Settings chosen) {
    parent = dotParent;
    settings = std::move(chosen);
}

PullAim::Gesture PullAim::follow(Vec3 origin, float floorY) {
    if (!TouchObject::isGlobalTouch() || TouchObject::getTouchPointScreen() == NULL_VECTOR2) {
        clearTrace();
        // A release is reported in one frame only, and leaves throwVelocity for the caller to
        // take.
        return std::exchange(isTouched, false) ? Gesture::released : Gesture::none;
    }

    const bool isNew = !std::exchange(isTouched, true);
    if (isNew)
        startTouchPos = TouchObject::getTouchPoint();
    const Vec2 pull = TouchObject::getTouchPoint() - startTouchPos;
    // Moving back near the start clears the velocity, so letting go there throws nothing.
    if (glm::length(pull) <= deadZone) {
        clearTrace();
        throwVelocity = {};
        return isNew ? Gesture::pressed : Gesture::slack;
    }

    // With a radius of 200 and a top speed of 800, a pull of 100 to the left gives a rate of 0.5
    // and 400 to the right.
    pullRate = std::min(glm::length(pull) / settings.catapultRadius, 1.0f);
    throwVelocity = {-unit(pull) * pullRate * settings.catapultMaxSpeed, 0};
    redrawTrace(origin, floorY);
    return Gesture::pulled;
}

void PullAim::cancel() {
    isTouched = false;
    throwVelocity = {};
    clearTrace();
}

void PullAim::redrawTrace(Vec3 origin, float floorY) {
    while (std::ssize(trace) < settings.traceItemCount) {
        trace.push_back(Templates::create(settings.traceItem, parent));
        // Read at creation, because the loop below overwrites the scale of the dots.
        dotScale = trace.back()->localScale();
    }
    // The dots are spread by time, which is evenly in x and also draws a throw straight up.
    const float flightTime =
        ObjectBallistic::calcMaxDist({1, throwVelocity.y, 0}, floorY - origin.y, settings.g);
    for (int i = 0; i < settings.traceItemCount; ++i) {
        // The share stays below 1: the last of 5 dots sits at 0.8 of the flight, at 0.36 of its
        // size.
        const float share = static_cast<float>(i) / static_cast<float>(settings.traceItemCount);
        trace[i]->setPosition(
            ObjectBallistic::calcPos(origin, throwVelocity, flightTime * share, settings.g));
        trace[i]->setLocalScale(dotScale * (1 - 0.8f * share));
    }
}

void PullAim::clearTrace() {
    if (!trace.empty())
        Log::debug("Trace Cleared");
    for (const Ref<Object>& dot : std::exchange(trace, {}))
        ObjBase::Delete(dot);
}
