#pragma once

#include "engine/scene/object.h"
#include "games/runner/lanes.h"

class Body;

/// A walker that is steered by pushes: it drifts across the lanes until drag or an outer way stops it.
class PushedWalker {
public:
    PushedWalker() = default;
    /// Gives the walker a body if it has none, and puts it in its place. The lanes are in world coordinates.
    PushedWalker(Object& walker, const Lanes& lanes);

    Ref<Body> body() const { return walkerRigid; }
    /// Its size where it is, against the nearest way.
    float scale() const;

    /// The impulse is that on the nearest way; it shrinks with the walker.
    void push(Vec3 impulse);
    void stop();
    /// Keeps it between the outer ways, at the depth and the size that go with its height.
    void correctWalkerPlace();

private:
    Lanes lanes;
    Ref<Body> walkerRigid;
    Vec3 walkerScaleBase;
};
