/*
 * Moves a shot piece and passes its contacts and its stop on to callbacks. Contacts only store a
 * report in onUpdateAction, and Update_This delivers it in a later step. There is one slot, so a
 * newer contact replaces a waiting report.
 */
#include "games/catch/flick_piece.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"

REGISTER_COMPONENT(FlickPiece);

Ref<Body> FlickPiece::getRigidBody() {
    if (rigidBody)
        return rigidBody;
    rigidBody = object().get<Body>();
    if (!rigidBody) {
        rigidBody = object().add<Body>();
        rigidBody->useGravity = false;
        rigidBody->lock = Lock::z | Lock::rotation;
        rigidBody->drag = 1;
    }
    rigidBody->sleepThreshold = 0;
    return rigidBody;
}

void FlickPiece::Throw(Vec3 force) {
    Log::debug("throw {} force=({:.1f}, {:.1f}, {:.1f})", object().name(), force.x, force.y, force.z);
    throwTime = now();
    getRigidBody()->wake();
    rigidBody->addVelocity(force);
}

void FlickPiece::whenContactBegins(const Contact& contact) {
    lastCollisionTime = now();
    if (contact.otherTag == borderTag)
        onUpdateAction = onBorder;
    else
        bumpInto(contact.otherId);
}

/// A bump may have replaced the report of a border, so a piece that stays against one reports again.
void FlickPiece::whenContactLasts(const Contact& contact) {
    // Limits repeats: a lasting contact is stored again only once more than two steps have passed
    // since the last one.
    if (lastCollisionTime < 0 || now() - lastCollisionTime <= 2 * deltaTime())
        return;
    lastCollisionTime = now();
    if (contact.otherTag == borderTag)
        onUpdateAction = onBorder;
}

void FlickPiece::Update_This() {
    if (onUpdateAction) {
        // Emptied before the call, so each report is delivered once. A waiting report goes ahead
        // of the stop, which is checked in a step without one.
        std::exchange(onUpdateAction, nullptr)(object().id());
    } else if (hasStopped()) {
        throwTime = -1;
        rigidBody->velocity = {};
        onStop(object().id());
    }
}

bool FlickPiece::hasStopped() const {
    constexpr float shortestMove = 0.5f; // Seconds.
    const float moveTime = now() - throwTime;
    // Speed is ignored for the first half second, so even a weak shot gets that long to move.
    // After it, slowness or the time limit ends the shot.
    return throwTime >= 0 && moveTime > shortestMove &&
           (glm::length(rigidBody->velocity) < minSpeed || moveTime > maxMoveTime);
}
