#include "games/catch/even_bounce.h"

#include "engine/physics/body.h"

REGISTER_COMPONENT(EvenBounce);

void EvenBounce::eachFrame() {
    Body& body = *object().get<Body>();
    if (body.isAsleep())
        return;
    // The speed of a free fall from the top to here, which is also the one that rises back to it.
    const float pace = std::sqrt(2 * gravity * std::max(topY - object().position().y, 0.0f));
    Vec3& velocity = body.velocity;
    const bool rising = velocity.y > 0;
    const float drift = std::clamp(std::abs(velocity.x), rising ? sidewaysMin : 0, sidewaysMax);
    velocity.x = std::copysign(drift, velocity.x);
    velocity.y = (rising ? pace : std::max(velocity.y, -pace)) - gravity * deltaTime();
}
