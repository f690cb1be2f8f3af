#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "playing/play.h"

namespace {

/// How steeply the ground falls that far ahead of the sled, as height over length.
float descentAhead(const Object& sled, float distance) {
    for (const CastHit& hit : Physics::castRayAll({sled.position().x - distance, 400, 0}, {0, -1, 0}))
        if (!hit.collider->isTrigger && hit.object.get() != &sled)
            return -hit.normal.x / hit.normal.y;
    return 0;
}

/// Pushes while the sled is slow, and sits down before a steep descent.
void pushUpAndRideDown(Play& play) {
    const Ref<Object> sled = play.find("RUNNER");
    while (true) {
        const float speed = -sled->get<Body>()->velocity.x;
        const bool plungeAhead = descentAhead(*sled, 100) > 0.4f || descentAhead(*sled, 0) > 0.4f;
        if (plungeAhead && speed > 0 && !play.find("sitting"))
            play.tap("button-up");
        else if (!plungeAhead && speed < 380)
            play.tap("button-down");
        else
            play.frame();
    }
}

void neverStopPushing(Play& play) {
    while (true) {
        play.tap("button-down");
        play.wait(0.2f);
    }
}

const Player player("GameBobsley", pushUpAndRideDown, neverStopPushing);

} // namespace
