#pragma once

// For games whose things are plain objects of the scene.

#include "core/touch_object.h"

/// Adds a box collider unless the object has a collider.
void ensureCollider(Object& thing);

/// Adds what an object lacks to be touched, and returns its component of that kind.
template <class Touch = TouchObject>
Ref<Touch> makeTouchable(Ref<Object> thing) {
    ensureCollider(*thing);
    return thing->getOrAdd<Touch>();
}

/// Switches the object's colliders. While they are off, fingers reach what lies behind it.
void setTouchable(Ref<Object> thing, bool touchable);

/// -1 when no object has that id. Empty slots are passed over.
int indexOfId(const std::vector<Ref<Object>>& things, int id);
