#pragma once

#include "core/obj_base.h"

/// Slides layers of the backdrop to the left without end, the far ones more slowly, so that whoever
/// runs on the spot seems to travel. It stands beside a level's controller, which starts and stops it.
class ScrollingScenery : public ObjBase {
public:
    struct Layer {
        std::string name; ///< Of an object below this one, centred on x = 0.
        float rate = 1;   ///< Its share of `speed`.
        float period =
            1890; ///< The distance to its next copy: the width of a layer, and more than the widest screen.
        bool mirrored = true; ///< Every second copy is, so that any picture joins without a seam.
        FIELDS(Layer, name, rate, period, mirrored)
    };

    float speed = 300; ///< Of the ground, in scene units per second.
    std::vector<Layer> layers;
    COMPONENT(ScrollingScenery, ObjBase, speed, layers)

    void start() { moving = true; }
    void stop() { moving = false; }

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    /// A layer and its copy, which take turns on the screen.
    struct Belt {
        Layer layer;
        Ref<Object> original, copy;
    };

    void place(const Belt& belt) const;

    std::vector<Belt> belts;
    double travelled = 0;
    bool moving = false;
};
