/*
 * Remembers the velocity when a solid contact begins and adds a kick of that length when it ends,
 * along the direction of leaving or one set by `angleMax`. Triggers are passed over at both ends.
 */
#include "behaviours/motion/bouncing_body.h"

#include "core/touch_object.h"
#include "engine/base/plane.h"
#include "engine/physics/contact.h"

REGISTER_COMPONENT(ObjectRigidBody);

Ref<Body> ObjectRigidBody::getRigidBody() {
    if (!rigid)
        rigid = object().get<Body>();
    return rigid;
}

void ObjectRigidBody::eachFrame() {
    if (isBeyond(object().position(), TouchObject::screenSize() / 2.0f))
        onOutScreen(object().id());
}

void ObjectRigidBody::whenContactBegins(const Contact& contact) {
    if (!contact.isTrigger)
        velocity = getRigidBody()->velocity;
}

void ObjectRigidBody::whenContactEnds(const Contact& contact) {
    if (contact.isTrigger)
        return;
    Body& body = *getRigidBody();
    // Added to what the body has: leaving at 5 with a remembered speed of 5 gives 10 if the
    // direction is kept.
    body.addVelocity(kickDirection(body.velocity) * glm::length(velocity));
    onCollide(object().id());
}

Vec3 ObjectRigidBody::kickDirection(Vec3 leaving) const {
    if (std::abs(angleOf(leaving)) > angleMax)
        leaving.x = leaving.y * std::tan(glm::radians(angleMax)) * (leaving.x < 0 ? -1 : 1);
    return unit(leaving);
}
