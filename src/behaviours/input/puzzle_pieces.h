#pragma once

#include "core/obj_base.h"

/// Shuffles its children, which the player puts back by dragging one onto another to swap the two.
/// Their colliders must be boxes; a piece without one gets one.
class ObjectPuzzle : public ObjBase {
public:
    Sound onCompleteAudio;
    std::string onCompleteMessage;
    float onCompleteFadeTime = -1; ///< Seconds in which the solved puzzle fades; 0 or less for never.
    COMPONENT(ObjectPuzzle, ObjBase, onCompleteAudio, onCompleteMessage, onCompleteFadeTime)

    Action onCompleteAction;

    void mixSegs();
    bool checkAssembled() const;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    void pickUp();
    void followFinger();
    void onRelease();
    void onComplete();
    Ref<Object> pieceUnder(const Object& dropped) const;
    /// While a piece is held, no other can be touched.
    void updateColliders();

    std::vector<Ref<Object>> segs;
    std::vector<Vec3> basePositions;
    bool isHolding = false; ///< Also when the held piece has been deleted.
    Ref<Object> segSelected;
    Vec3 posSelected; ///< Where that piece was picked up.
    Vec2 lastTouchPos;
    bool complete = false;
};

/// Sends a message, once, when all parts with its key are close to it.
class ObjectPart : public ObjBase {
public:
    std::string okMessage; ///< Without one the part is only a partner of others.
    std::string partKey = "PART-KEY";
    Vec2 okDXY; ///< How close, along x and y; a negative value for any distance.
    COMPONENT(ObjectPart, ObjBase, okMessage, partKey, okDXY)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    std::vector<Ref<Object>> parts; ///< The partners that existed at the start.
};
