#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

class MeshRenderer;
class Object;

/// A puppet of the cast on a card. While it shows, the puppets and whole-body pictures of the same
/// character in the scene behind the card are hidden, so that each character shows once and no
/// button of the card lies over a dimmed copy. So are the puppets of the rest of the cast where the
/// card's puppets or buttons would cover them in part.
class StandIn : public Component {
public:
    COMPONENT(StandIn, Component)

    /// Whom a puppet plays, "timpo" for one whose body is "timpo-nut.png"; empty for anything else.
    static std::string characterOf(const Object& puppet);

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    std::vector<Ref<MeshRenderer>> hidden;
};
