/*
 * Speeds up the object's `Body` each frame by `acceleration` times the frame's length.
 */
#include "games/common/tailwind.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Tailwind);

void Tailwind::eachFrame() {
    object().get<Body>()->addVelocity(acceleration * deltaTime());
}
