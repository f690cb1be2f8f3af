/*
 * Turns collisions and nearness into messages or callbacks. The first two components react to
 * physics contacts and pass over triggers; `ObjectColliderRadius` measures the distance itself
 * each frame.
 */
#include "behaviours/messages/collision_triggers.h"

#include "engine/physics/contact.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(ObjectOnCollideMessage);
REGISTER_COMPONENT(ObjectCollider);
REGISTER_COMPONENT(ObjectColliderRadius);

void ObjectOnCollideMessage::whenContactBegins(const Contact& contact) {
    if (contact.isTrigger || onCollisionMessage.empty() || ignoredNames.empty() ||
        std::ranges::count(ignoredNames, contact.otherName) > 0)
        return;
    Log::info("{}", contact.otherName);
    SendMessage(onCollisionMessage);
}

void ObjectCollider::whenContactBegins(const Contact& contact) {
    if (contact.isTrigger)
        return;
    Log::info("{}", contact.otherName);
    // A frozen object still logs the contact, but its callback is not run.
    if (!frozen && contact.other)
        onCollision(contact.other);
}

void ObjectColliderRadius::eachFrame() {
    if (!target && !targetName.empty())
        target = Scene::findByName(targetName);
    if (!target)
        return;
    const Vec3 here = object().position();
    const Vec3 there = target->position();
    const bool isWithin = (is2D ? distanceXY(here, there) : glm::distance(here, there)) <= radius;
    // `std::exchange` stores the new state and yields the old one, so the callback runs only on
    // the frame of entering. Staying inside is silent until the target has been outside, or this
    // component is enabled again.
    if (!std::exchange(isCollided, isWithin) && isWithin)
        onCollision(object());
}
