#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

/// Switches the object's own collider, if it has one.
inline void switchCollider(const Object& object, bool on) {
    if (const Ref<Collider> collider = object.get<Collider>())
        collider->setEnabled(on);
}
