#pragma once

#include "engine/scene/object.h"

#include <deque>
#include <vector>

/// An endless track of four segments, each a copy of one of the scene's prototypes. In one cycle
/// all move back by a segment's length; then the rearmost is dropped and a new one laid in front.
class Treadmill {
public:
    Treadmill() = default;
    /// The prototypes are the children of `container`, and are switched off. `step` leads from one
    /// segment to the next, in the container's coordinates.
    Treadmill(Ref<Object> container, Vec3 step);

    const std::vector<Ref<Object>>& prototypes() const { return segsProto; }
    bool isLaid() const { return !segs.empty(); }

    /// Lays a copy of the prototype in front, and drops the rearmost segment if there were four.
    void lay(int prototype);
    /// Runs one cycle.
    void startSegs(float seconds, Action onCycleEnd);
    void stop();

    static constexpr int segmentCount = 4;

private:
    /// Where segment `i` stands at the start of a cycle; the second is at the origin.
    Vec3 getSegPos(int i) const { return segsDist * static_cast<float>(i - 1); }

    Ref<Object> track;
    Vec3 segsDist;
    std::vector<Ref<Object>> segsProto;
    std::deque<Ref<Object>> segs; ///< Rearmost first.
};
