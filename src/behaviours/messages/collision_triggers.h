#pragma once

#include "core/obj_base.h"

/// Sends a message when its object collides with another.
class ObjectOnCollideMessage : public ObjBase {
public:
    std::string onCollisionMessage;
    /// Objects that send nothing. While the list is empty, no collision sends anything.
    std::vector<std::string> ignoredNames;
    COMPONENT(ObjectOnCollideMessage, ObjBase, onCollisionMessage, ignoredNames)

protected:
    void whenContactBegins(const Contact& contact) override;
};

/// Tells game code of each collision of its object, unless it is frozen.
class ObjectCollider : public ObjBase {
public:
    COMPONENT(ObjectCollider, ObjBase)

    Callback<Ref<Object>> onCollision; ///< Given the object of the other collider.

protected:
    void whenContactBegins(const Contact& contact) override;
};

/// Tells game code each time a named object comes within a radius. It needs no colliders.
class ObjectColliderRadius : public ObjBase {
public:
    float radius = 100;
    std::string targetName; ///< Looked for among all active objects until it is found.
    bool is2D = true;       ///< Depth does not count.
    COMPONENT(ObjectColliderRadius, ObjBase, radius, targetName, is2D)

    Callback<Ref<Object>> onCollision; ///< Given this component's own object.

protected:
    void whenEnabled() override { isCollided = false; }
    void eachFrame() override;

private:
    bool isCollided = false;
    Ref<Object> target;
};
