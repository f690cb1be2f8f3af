#pragma once

#include "core/obj_base.h"
#include "engine/physics/body.h"

/// A ball that gets a kick as it leaves whatever it has bounced off, as large as the speed that the
/// bounce left it with. On a surface with a `bounce` of 0.5 it therefore keeps its pace.
class ObjectRigidBody : public ObjBase {
public:
    float angleMax = 45; ///< Degrees from +x beyond which the kick is aimed anew.
    COMPONENT(ObjectRigidBody, ObjBase, angleMax)

    // Both are given the object's id.
    Callback<int> onCollide;   ///< After each bounce.
    Callback<int> onOutScreen; ///< In every frame that it spends outside the screen.

    Ref<Body> getRigidBody();

protected:
    void eachFrame() override;
    void whenContactBegins(const Contact& contact) override;
    void whenContactEnds(const Contact& contact) override;

private:
    Vec3 kickDirection(Vec3 leaving) const;

    Ref<Body> rigid;
    Vec3 velocity; ///< When the last contact began.
};
