#pragma once

#include "engine/scene/component.h"

/// Holds its object at the size that the scene gives it while its parent grows and shrinks, as a
/// mole keeps its size on top of a heap that has only begun to rise. Its place still follows the
/// parent: the mole rides the top of the heap. A parent smaller than `leastParentScale` takes the
/// object down with it, to nothing at a scale of 0.
class KeptSize : public Component {
public:
    float leastParentScale = 0.05f;
    COMPONENT(KeptSize, Component, leastParentScale)

protected:
    void whenCreated() override;
    void whenStarted() override { keep(); }
    void eachFrame() override { keep(); }

private:
    void keep();

    Vec3 ownScale{1}; ///< The local scale that the scene gives it, under a parent of scale 1.
};
