/*
 * Places race markers along x by their values and gives the leader a scale of its own.
 */
#include "flow/hud/race_markers.h"

#include "flow/public.h"

REGISTER_COMPONENT(ProgressFishki);

void ProgressFishki::findMarkers() {
    markers = PUBLIC::SortByIndex(GetChilds());
    // Measured when the markers are collected, since `SetValues` later moves the first one too.
    if (!markers.empty())
        startX = markers.front()->localPosition().x;
}

float ProgressFishki::getX(float val) const {
    // With `startX` -200 and a maximum of 100, the values 0, 50 and 100 give -200, 0 and 200.
    // Values outside the range stop at the ends.
    return startX + 2 * std::abs(startX) * (maxValue > 0 ? clamp01(val / maxValue) : 0);
}

void ProgressFishki::SetValues(const std::vector<float>& values) {
    if (markers.empty())
        findMarkers();
    for (std::size_t i = 0; i < std::min(values.size(), markers.size()); ++i)
        markers[i]->setLocalX(getX(values[i]));
    // On a tie the first marker leads. With no markers this is the end iterator, which the loop
    // below then never dereferences.
    const auto leader = std::ranges::max_element(
        markers, {}, [](const Ref<Object>& marker) { return marker->localPosition().x; });
    for (const Ref<Object>& marker : markers)
        marker->setLocalScale(Vec3(marker == *leader ? scaleFirst : scaleOthers));
}
