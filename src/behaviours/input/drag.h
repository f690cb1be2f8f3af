#pragma once

#include "core/touch_object.h"

/// Follows the finger within an area around its base, and glides back when it is let go.
/// Positions are local. A drag that has begun goes on wherever the finger is, and keeps the piece on the
/// screen.
class ObjectDrag : public TouchObject {
public:
    Vec2 dragDXY{1e10f, 1e10f}; ///< How far from the base it may go either way; 0 locks that axis.
    /// The area in the parent's coordinates, in place of `dragDXY`. From the start on it is
    /// relative to the base.
    Rect dragRect;
    bool backForceOn = true; ///< Glides back when let go.
    bool randomStartPlace = false;
    std::string onBackMessage; ///< Sent when the glide back starts.
    COMPONENT(ObjectDrag, TouchObject, dragDXY, dragRect, backForceOn, randomStartPlace, onBackMessage)

    // Both are given the object's id.
    Callback<int> onReleaseAction; ///< While `IsDrag` still holds, and before the glide back.
    Callback<int> onBackAction;    ///< At the end of any glide.

    bool IsDrag() const { return isDrag; }
    bool IsBack() const { return isBack; }

    /// The place at the start, unless it was set since.
    Vec3 getBasePosition() const { return basePosition; }
    /// Glides there unless it is held or all but there already.
    void setBasePosition(Vec3 pos);
    void goToBasePosition(Vec3 pos);
    void goToBasePosition() { MoveTo(basePosition); }
    /// Glides to `pos`, then jumps to the base.
    void MoveTo(Vec3 pos);
    void onCompleteMove();

protected:
    void whenStarted() override;
    void Update_This() override;

private:
    void release();
    void followFinger();
    /// Where `place` would leave the whole touch box on the screen, however far the finger goes: a
    /// piece let go at the edge would otherwise lie mostly beyond it while it glides back.
    Vec3 keptOnScreen(Vec3 place) const;

    bool isDrag = false;
    bool isBack = false;
    bool blockX = false;
    bool blockY = false;
    Vec3 basePosition{NULL_VECTOR2, 0};
    Vec2 firstTouchPos = NULL_VECTOR2; ///< In the scene.
    Vec3 lastPosition;                 ///< When the drag began.
};
