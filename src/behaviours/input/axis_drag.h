#pragma once

#include "core/touch_object.h"

/// Slides under the finger along one axis, which the first movement picks, between its base and
/// the end of that axis: a tile of a sliding puzzle. Positions are local, axes are in world terms.
class ObjectDragAxis : public TouchObject {
public:
    Vec3 dragTo{0, 1, 0};        ///< The only axis, unless `dragToSet` is given.
    std::vector<Vec3> dragToSet; ///< Each is a way that the piece may go from its base, and how far.
    bool mirror = false;         ///< The chosen axis may be travelled both ways.
    float backTime = -1;         ///< Seconds of the return when let go; negative leaves it there.
    COMPONENT(ObjectDragAxis, TouchObject, dragTo, dragToSet, mirror, backTime)

    // Both are given the object's id.
    Callback<int> onReleaseAction; ///< Before the return.
    Callback<int> onBackAction;    ///< At the end of any glide.

    Vec3 getBasePos() const { return basePos; }
    Vec3 getBasePosition() const { return basePos; }
    /// Glides there unless it is held or all but there already.
    void setBasePos(Vec3 pos);
    void setBasePosition(Vec3 pos) { setBasePos(pos); }
    /// Makes the place where it stands its base.
    void resetBasePosition() { basePos = object().localPosition(); }
    void goToBasePosition(Vec3 pos);
    void goToBasePosition() { MoveTo(basePos); }
    /// Glides to `pos` in `backTime`, or in no time when that is negative, then jumps to the base.
    void MoveTo(Vec3 pos);
    void onBackComplete();

    /// The axis that a movement of the finger picks; zero for none.
    Vec3 getNearAxis(Vec3 dv) const;
    /// As much of a local move from `pos` as keeps the piece on the chosen axis.
    Vec3 getDV(Vec3 pos, Vec3 dv) const;

protected:
    void whenStarted() override;
    void Update_This() override;

private:
    void grab(Vec2 screenPoint);
    void followFinger(Vec2 screenPoint);
    void release();
    Vec3 toParentDirection(Vec3 direction) const;

    Vec3 basePos;
    Vec3 lastPos;                      ///< When the drag began.
    Vec2 startTouchPos = NULL_VECTOR2; ///< In pixels.
    bool isBack = false;
    bool isDrag = false;
    float camDist = -1;
    float minBaseDist = 0; ///< Let go nearer to the base than this, it may pick another axis.
    Vec3 currAxis;         ///< Zero while none is chosen.
};
