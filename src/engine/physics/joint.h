#pragma once

#include "engine/physics/body.h"

#include <vector>

/// Ties the `Body` of its object to another one, as the two stand at the next physics step; it is
/// tied afresh when a field changes. Bodies that are tied together neither collide nor touch.
class Joint : public Component {
public:
    /// Without one, the joint holds on to the world.
    Ref<Body> connectedBody;
    COMPONENT(Joint, Component, connectedBody)

    /// All running joints, in the order in which they were enabled.
    static const std::vector<Joint*>& running();

protected:
    Joint() = default;

    void whenEnabled() override;
    void whenDisabled() override;
};

/// Lets the two bodies turn about one axis.
class HingeJoint : public Joint {
public:
    Vec3 anchor;        ///< In the object's own coordinates.
    Vec3 axis{0, 0, 1}; ///< Likewise.
    COMPONENT(HingeJoint, Joint, anchor, axis)
};

/// Makes the two bodies move as one.
class FixedJoint : public Joint {
public:
    COMPONENT(FixedJoint, Joint)
};
