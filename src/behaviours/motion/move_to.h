#pragma once

#include "core/touch_object.h"

/// A tap tweens the object from its base by an offset; on arrival it is put back at once.
class ObjectMoveTo : public TouchObject {
public:
    enum class EaseType { linear, easeInExpo };
    BOOST_DESCRIBE_NESTED_ENUM(EaseType, linear, easeInExpo)

    bool startOnAwake = false;
    std::string messageToStart; ///< Acts as a tap, or ends a pause.
    std::string messageToReset; ///< Ends the move as if it had arrived.
    std::string messageToPause;
    Vec3 moveVector;
    Vec3 scaleTo{1, 1, 1}; ///< Factors on the base scale.
    float moveTime = 1;    ///< Seconds for the whole offset.
    bool loop = false;
    float startPhase = 0; ///< The share of the offset at which it starts; outside 0 to 1 a random one.
    std::string onCompleteMessage;
    std::string onLoopMessage;
    EaseType easeType = EaseType::linear;
    COMPONENT(ObjectMoveTo, TouchObject, startOnAwake, messageToStart, messageToReset, messageToPause,
              moveVector, scaleTo, moveTime, loop, startPhase, onCompleteMessage, onLoopMessage, easeType)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onFreeze() override;
    void onUnfreeze() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void takeBase();
    void startOrResume();
    void Go(Vec3 position, Vec3 scale, float time);
    void onComplete();

    Vec3 basePos;
    Vec3 baseScale;
    bool baseInited = false;
    bool activated = false;
    bool movePaused = false;
};

/// Scatters its children and copies of them, and makes each an `ObjectMoveTo` of its own pace.
class ObjectMoveToGenerator : public ObjBase {
public:
    Vec2 range;      ///< Half the width and height of the area.
    int number = -1; ///< Children are copied until there are so many.
    float moveTimeMin = 1;
    float moveTimeMax = 2;

    // Passed on to the movers. The first two also set off the scattering.
    bool startOnAwake = false;
    std::string messageToStart;
    std::string messageToReset;
    Vec3 moveVector;
    Vec3 scaleTo{1, 1, 1};
    bool loop = false;
    float startPhase = 0;
    COMPONENT(ObjectMoveToGenerator, ObjBase, range, number, moveTimeMin, moveTimeMax, startOnAwake,
              messageToStart, messageToReset, moveVector, scaleTo, loop, startPhase)

    void CatchMessage(const std::string& message) override;

protected:
    void whenCreated() override;

private:
    void scatter();
    Ref<Object> copyAnyChild();
    void setUpMover(Object& mover) const;

    bool started = false;
};
