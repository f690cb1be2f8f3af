#pragma once

#include "core/obj_base.h"

class TreadmillRunner;

/// Added to a walker that is steered by hops: each press takes it to the next way, and presses
/// during a hop are dropped. The ways are in the coordinates of the walker's parent.
class LaneHopper : public ObjBase {
public:
    COMPONENT(LaneHopper, ObjBase)

    /// Puts the walker on the way that is nearest to it.
    void Init(TreadmillRunner& runner, float hopSeconds);
    /// These do nothing outside play.
    void onUp();
    void onDown();

    /// Without a hop. A way that does not exist stands for the nearest.
    void setWalker(int way = -1);
    int getNearestNWay() const { return getNearestNWay(object().localPosition()); }
    int getNearestNWay(Vec3 point) const;

private:
    void hop(int way, const Sound& sound);
    void moveWalker(int way);
    void moveWalkerComplete() { walkerMoving = false; }
    Vec3 placeOn(int way) const;
    Vec3 getWalkerScale(int way) const;
    int wayCount() const;

    Ref<TreadmillRunner> game;
    float walkerMoveTime = 0;
    Vec3 walkerScaleBase;
    Vec3 moveDir{1, 0, 0}; ///< The axis of the hops, x or y.
    int currNWay = 0;
    bool walkerMoving = false;
};
