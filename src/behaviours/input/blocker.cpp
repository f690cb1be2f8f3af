/*
 * Switches colliders off and on at the start, on a tap or by message, all through setCollider. It
 * keeps no state of its own.
 */
#include "behaviours/input/blocker.h"

#include "behaviours/message_match.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(ObjectBlocker);

namespace {

void enableOwnColliders(const Object& obj, bool enabled) {
    for (const Ref<Collider>& collider : obj.getAll<Collider>())
        collider->setEnabled(enabled);
}

} // namespace

void ObjectBlocker::setCollider(const Object& obj, bool enabled) {
    enableOwnColliders(obj, enabled);
    // One level deep: the colliders of grandchildren stay as they are.
    for (const Ref<Object>& child : obj.children())
        enableOwnColliders(*child, enabled);
}

void ObjectBlocker::whenStarted() {
    if (blockOnAwake)
        setCollider(object(), false);
}

void ObjectBlocker::onTapAction() {
    // A tap has no effect when the object itself carries no collider, even if its children do.
    if (blockOnTap && object().get<Collider>())
        setCollider(object(), false);
}

void ObjectBlocker::CatchMessage(const std::string& message) {
    if (matches(message, messageToBlock))
        setCollider(object(), false);
    // Tested second, so a message that matches both leaves the colliders on.
    if (matches(message, messageToUnblock))
        setCollider(object(), true);
}
