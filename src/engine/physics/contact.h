#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

#include <string>

/// Two colliders that touch, of which at least one is part of a `Body`, as one side sees it.
///
/// The components on a collider's object and on its body's object hear once that the contact
/// begins, in each later physics step that it lasts, and once that it ends. Each pair of colliders
/// is a contact of its own, and a bounce has already happened when its beginning is heard.
/// One also ends when either collider is switched off or destroyed, so at
/// the end the handles may be empty, as they may be once an earlier listener has destroyed something.
/// The other object's id, name and tag can always be read.
struct Contact {
    Ref<Collider> ownCollider;
    Ref<Collider> otherCollider;
    Ref<Object> other;     ///< The object that carries the other collider.
    Ref<Object> otherBody; ///< The object of that collider's body; `other` when it has none.
    int otherId = 0;
    std::string otherName;
    std::string otherTag;
    Vec3 point;
    Vec3 normal;            ///< Of length 1, from the other collider towards the own one.
    bool isTrigger = false; ///< One of the two is a trigger, so they pass through each other.
};
