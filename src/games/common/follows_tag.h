#pragma once

#include "engine/scene/component.h"

#include <string>

/// Keeps its object, a pointing hand as a rule, over the first active object with the tag.
class FollowsTag : public Component {
public:
    std::string tag;
    Vec3 offset; ///< In the space of the followed object.
    COMPONENT(FollowsTag, Component, tag, offset)

protected:
    void eachFrame() override;
};
