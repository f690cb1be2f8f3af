#pragma once

#include "core/obj_base.h"

/// Slides the object along a straight path, by the clock or by the tilt of the device, frozen or not.
/// At each end the local z becomes 0, so give the depth to a parent.
class PathSlide : public ObjBase {
public:
    std::string startMessage;
    bool startFromAwake = true;
    bool loop = true;
    Vec2 moveFrom{-1, 0}; ///< Local. The ends are told by x alone, so they must differ in it.
    Vec2 moveTo{1, 0};
    float scaleFrom = 1; ///< Factors on the object's own scale at the two ends.
    float scaleTo = 1;
    float moveTime = 1;         ///< Seconds for the whole path; by tilt, at a pull of 1 g.
    float accelerationRate = 0; ///< A factor on the tilt; 0 moves by the clock.
    float startPhase = -1;      ///< The share of the path at which it starts; below 0 a random one.
    COMPONENT(PathSlide, ObjBase, startMessage, startFromAwake, loop, moveFrom, moveTo, scaleFrom, scaleTo,
              moveTime, accelerationRate, startPhase)

    void CatchMessage(const std::string& message) override;

protected:
    enum class End { from, to };

    virtual void moveStart();
    /// Whether the object goes to the other end on reaching one, or stays at that one.
    virtual bool wrapsAround() const = 0;
    virtual void onEndReached(bool /*finished*/) {}

    void eachFrame() override;

    bool onMove = false;
    Vec3 scl{1, 1, 1};

private:
    void followTilt();
    void stepTo(Vec2 point);
    void stopAt(End end);

    float startTime = 0;
};

/// Always goes back to the other end, also when it does not loop.
class ObjectMove : public PathSlide {
public:
    std::string onFinishMessage;
    COMPONENT(ObjectMove, PathSlide, onFinishMessage)

protected:
    void whenCreated() override;
    void moveStart() override;
    bool wrapsAround() const override { return true; }
    void onEndReached(bool finished) override;

private:
    Vec3 startPos;
};

/// Without `loop` it stays at the end that it has reached.
class ObjectMoveAccelerator : public PathSlide {
public:
    COMPONENT(ObjectMoveAccelerator, PathSlide)

protected:
    void whenCreated() override;
    void whenStarted() override { scl = object().localScale(); }
    void moveStart() override;
    bool wrapsAround() const override { return loop; }
};
