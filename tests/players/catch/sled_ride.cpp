#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "playing/play.h"

namespace {

constexpr float slowSpeed = 250; ///< Scene units a second.
constexpr float flying = 60;     ///< Scene units of the sled over the ground; it rides at about 20.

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

/// How high the sled is over the ground under it.
float heightOverGround(const Object& sled) {
    for (const CastHit& hit : Physics::castRayAll({sled.position().x, 400, 0}, {0, -1, 0}))
        if (!hit.collider->isTrigger && hit.object.get() != &sled)
            return sled.position().y - hit.point.y;
    return 0;
}

/// Pushes for speed on the ground, never where it falls away, so that the sled flies off the tops of
/// the hills. Falling through the air it presses the sled down, which slows it and steepens its
/// fall, and at once pushes: too soon after the press and off the ground that kicks nothing, but the
/// sled counts as pushing, and a push that finds the sled falling is an injury while the fall lasts.
void pushIntoEveryFall(Play& play) {
    const Ref<Object> sled = play.find("RUNNER");
    while (true) {
        const Vec3 velocity = sled->get<Body>()->velocity;
        if (heightOverGround(*sled) > flying) {
            if (velocity.y < 0 && velocity.x < -slowSpeed) {
                play.key(Key::up);
                play.key(Key::down);
            }
        } else if (descentAhead(*sled, 0) < 0.2f) {
            play.tap("button-down");
        }
        play.frame();
    }
}

const Player player("GameBobsley", pushUpAndRideDown, pushIntoEveryFall);

} // namespace
