#include "engine/render/overlay.h"

#include <algorithm>
#include <vector>

namespace {

/// Lowest first. Made on first use and never freed, so that an overlay may be a global.
std::vector<const Overlay*>& overlays() {
    static auto& all = *new std::vector<const Overlay*>;
    return all;
}

} // namespace

Overlay::Overlay(Draw draw, int order) : draw(std::move(draw)), order(order) {
    overlays().insert(std::ranges::upper_bound(overlays(), order, {}, &Overlay::order), this);
}

Overlay::~Overlay() {
    std::erase(overlays(), this);
}

void Overlay::drawAll(DrawList& list) {
    for (const Overlay* overlay : overlays())
        overlay->draw(list);
}
