/*
 * Compares the local x with that of the frame before and gives the scale's x the sign of the step,
 * so a puppet that stops keeps its facing.
 */
#include "games/common/faces_travel.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(FacesTravel);

void FacesTravel::whenStarted() {
    lastX = object().localPosition().x;
}

void FacesTravel::eachFrame() {
    constexpr float leastStep = 0.01f; // Anything less is rounding.
    const float x = object().localPosition().x;
    const float step = x - std::exchange(lastX, x);
    if (std::abs(step) < leastStep)
        return;
    Vec3 scale = object().localScale();
    scale.x = std::copysign(scale.x, step);
    object().setLocalScale(scale);
}
