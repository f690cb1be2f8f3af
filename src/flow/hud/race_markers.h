#pragma once

#include "core/obj_base.h"

/// The standings of a race. The children, in the order of the numbers in their names, run along x
/// from where the first one stands to the mirror image of that place.
class ProgressFishki : public ObjBase {
public:
    float maxValue = 100;     ///< The value at the finish.
    float scaleFirst = 1;     ///< Of the leader's marker.
    float scaleOthers = 0.5f; ///< Of the rest.
    COMPONENT(ProgressFishki, ObjBase, maxValue, scaleFirst, scaleOthers)

    /// One value for each marker.
    void SetValues(const std::vector<float>& values);
    float getX(float val) const;

protected:
    void whenCreated() override { findMarkers(); }

private:
    void findMarkers();

    std::vector<Ref<Object>> markers;
    float startX = 0;
};
