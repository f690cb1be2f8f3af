#include "behaviours/layout/kept_in_sight.h"

#include "core/touch_object.h"

#include <cmath>

REGISTER_COMPONENT(KeptInSight);

void KeptInSight::whenCreated() {
    rest = object().localPosition();
}

float KeptInSight::heldBack(float free, float farthest, float easing) {
    // Past the start of the easing the rest of the way shrinks exponentially, which keeps both the
    // place and its speed continuous there.
    const float start = farthest - easing;
    if (free <= start || easing <= 0)
        return std::min(free, farthest);
    return farthest - easing * std::exp((start - free) / easing);
}

void KeptInSight::place() {
    const Ref<Object> parent = object().parent();
    const float free = parent ? parent->toWorld(rest).x : rest.x;
    const float farthest = TouchObject::screenSize().x / 2 - clearance;
    object().setX(heldBack(free, farthest, easing));
}
