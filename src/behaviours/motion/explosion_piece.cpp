/*
 * Gives its object a body, adding one if there is none, and sums frame times until age or distance
 * deletes it.
 */
#include "behaviours/motion/explosion_piece.h"

#include "engine/physics/body.h"

REGISTER_COMPONENT(ExplosionPiece);

namespace {

constexpr float furthestX = 400;
constexpr float furthestY = 600;

} // namespace

void ExplosionPiece::whenStarted() {
    const Ref<Body> body = object().getOrAdd<Body>();
    body->useGravity = true;
    body->lock = Lock::plane;
}

void ExplosionPiece::eachFrame() {
    dTime += deltaTime();
    const Vec3 at = object().position();
    // The distances are from the world's origin, not from where the piece began.
    if (std::abs(at.x) > furthestX || std::abs(at.y) > furthestY || dTime >= lifeTime)
        Delete();
}
