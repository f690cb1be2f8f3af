#pragma once

#include "core/obj_base.h"

/// Scenery that answers a press on its pictures with a wobble and a sound. It has no collider, and
/// keeps still when one lies under the finger, so it never takes a touch that is meant for the game.
/// Where several overlap, the nearest answers, and of equally near ones the smallest.
class TapWobble : public ObjBase {
public:
    Sound sound;
    float squash = 0.14f; ///< The share of its height that it gives at first; large things want less.
    std::string effect;   ///< Shown at the finger, as by `showEffect`.
    COMPONENT(TapWobble, ObjBase, sound, squash, effect)

protected:
    void eachFrame() override;

private:
    static Ref<TapWobble> pressedAt(Vec2 point);
    void answer(Vec2 point);
    void wobble();

    std::optional<float> startTime;
    Vec3 stretch{1}; ///< The factors now on the scale, so that others may scale the object meanwhile.
};
