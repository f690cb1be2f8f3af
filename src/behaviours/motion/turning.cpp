/*
 * Holds two kinds of turning: a spin of the object itself by a tween, and a ring of children
 * placed anew each frame. The spin guards itself by its start time, and a loop begins the next one
 * from the tween's completion. The ring is measured once at the start, and each child then keeps
 * its own angle and rate on it.
 */
#include "behaviours/motion/turning.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(ObjectRotate);
REGISTER_COMPONENT(ObjectHorovod);

void ObjectRotate::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
}

void ObjectRotate::whenStarted() {
    if (startOnAwake)
        activate();
}

void ObjectRotate::activate() {
    // Below 0 means that it has not spun yet.
    if (startTime < 0 || now() > startTime + rotationTime)
        spin();
}

void ObjectRotate::spin() {
    startTime = now();
    tween(object())
        .rotateBy(360 * rotationNumber * static_cast<float>(dir))
        .seconds(rotationTime)
        .ease(linear || loop ? Ease::linear : Ease::easeInOutSine)
        .then(this, &ObjectRotate::onComplete);
}

void ObjectRotate::onComplete() {
    // Not through `activate`, which would refuse a spin that has ended exactly on time.
    if (loop)
        spin();
}

void ObjectHorovod::whenStarted() {
    // Any dir of 0 or less becomes -1.
    dir = dir > 0 ? 1 : -1;
    startTime = now();
    const auto children = object().children();
    if (children.empty())
        return;
    // Must come before the loop, which needs the centre and the semi-axes.
    fitRing(children);
    for (const Ref<Object>& child : children) {
        const Vec2 offset = Vec2(child->localPosition()) - centre;
        const float angle = std::atan2(offset.y, offset.x);
        const float reach = glm::length(onRing(angle));
        // A lone child gives a box without size and a reach of 0; its rate of 0 then keeps it at
        // the centre, which is its own place.
        dancers.push_back({child, angle, reach > 0 ? std::sqrt(glm::length(offset) / reach) : 0});
    }
}

void ObjectHorovod::Update_This() {
    // With a rotationTime of 0 this holds in each frame, and the check below avoids the division.
    if (now() - startTime >= rotationTime)
        startTime = now();
    const float rounds = rotationTime > 0 ? (now() - startTime) / rotationTime : 0;
    const float turned = glm::radians(360 * rounds * static_cast<float>(dir));
    for (const auto& [dancer, angle, rate] : dancers)
        if (dancer && dancer->parent().get() == &object())
            dancer->setLocalPosition({centre + onRing(angle + turned) * rate, dancer->localPosition().z});
}

void ObjectHorovod::fitRing(const std::vector<Ref<Object>>& children) {
    // Needs at least one child. Children at (-2, 0) and (4, 2) give the centre (1, 1) and the
    // semi-axes (3, 1).
    Vec2 low(children.front()->localPosition());
    Vec2 high = low;
    for (const Ref<Object>& child : children) {
        low = glm::min(low, Vec2(child->localPosition()));
        high = glm::max(high, Vec2(child->localPosition()));
    }
    centre = (low + high) / 2.0f;
    semiAxes = (high - low) / 2.0f;
}

Vec2 ObjectHorovod::onRing(float angle) const {
    return semiAxes * Vec2(std::cos(angle), std::sin(angle));
}
