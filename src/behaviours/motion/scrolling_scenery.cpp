#include "behaviours/motion/scrolling_scenery.h"

REGISTER_COMPONENT(ScrollingScenery);

void ScrollingScenery::whenCreated() {
    for (const Layer& layer : layers) {
        const auto original = findWithNameDeep(layer.name);
        const auto copy = original->copy(original->parent());
        if (layer.mirrored)
            copy->setLocalScale(copy->localScale() * Vec3{-1, 1, 1});
        place(belts.emplace_back(Belt{layer, original, copy}));
    }
}

void ScrollingScenery::eachFrame() {
    if (!moving)
        return;
    travelled += speed * deltaTime();
    for (const Belt& belt : belts)
        place(belt);
}

void ScrollingScenery::place(const Belt& belt) const {
    const double shift = travelled * belt.layer.rate;
    const double round = 2.0 * belt.layer.period;
    belt.original->setLocalX(static_cast<float>(std::remainder(-shift, round)));
    belt.copy->setLocalX(static_cast<float>(std::remainder(belt.layer.period - shift, round)));
}
