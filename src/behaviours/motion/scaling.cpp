#include "behaviours/motion/scaling.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectScaleTo);
REGISTER_COMPONENT(ObjectScaleUpDown);
REGISTER_COMPONENT(ObjectScalePosition);

void ObjectScaleTo::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
}

void ObjectScaleTo::onTapAction() {
    tween(object()).scaleTo(object().localScale() * scaleTo).seconds(scaleTime);
}

void ObjectScaleUpDown::CatchMessage(const std::string& message) {
    if (matches(message, messageScaleUp)) {
        dir = 1;
        playAudio(audioScaleUp);
    }
    if (matches(message, messageScaleDown)) {
        dir = -1;
        playAudio(audioScaleDown);
    }
}

void ObjectScaleUpDown::whenStarted() {
    if (startFromMin)
        object().setLocalScale({scaleMin, 1});
}

void ObjectScaleUpDown::onTapAction() {
    const Vec2 scale(object().localScale());
    dir = glm::distance(scale, scaleMax) > glm::distance(scale, scaleMin) ? 1 : -1;
}

void ObjectScaleUpDown::Update_This() {
    if (dir == 0)
        return;
    const Vec3 scale = object().localScale();
    const Vec2 bound = dir > 0 ? scaleMax : scaleMin;
    const Vec2 change = (scaleMax - scaleMin) * (static_cast<float>(dir) * deltaTime());
    const Vec2 next =
        scaleTime > 0 ? glm::clamp(Vec2(scale) + change / scaleTime, scaleMin, scaleMax) : bound;
    object().setLocalScale({next, scale.z});
    if (next == scaleMax || next == scaleMin)
        dir = 0;
}

void ObjectScalePosition::ResetFrom() {
    posFrom = object().position();
    scaleFrom = object().localScale();
}

void ObjectScalePosition::whenStarted() {
    if (startFromCurrentPos)
        ResetFrom();
}

void ObjectScalePosition::eachFrame() {
    if (!frozen)
        object().setLocalScale(mix(scaleFrom, scaleTo, std::clamp(shareTravelled(), -1.0f, 1.0f)));
}

/// Negative behind the start only on a way along x or y.
float ObjectScalePosition::shareTravelled() const {
    const Vec3 way = posTo - posFrom;
    const Vec3 come = object().position() - posFrom;
    if (way.x == 0)
        return way.y == 0 ? 1 : come.y / way.y;
    return way.y == 0 ? come.x / way.x : glm::length(come) / glm::length(way);
}
