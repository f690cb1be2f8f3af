#pragma once

// Components that delete their object with all that is below it.

#include "core/touch_object.h"

class AnimatedSprite;

/// On a touch, a tap or the travel of a finger.
class ObjectDestroyOn : public TouchObject {
public:
    bool destroyOnTouch = false;
    bool destroyOnTap = false;
    Vec2 destroyOnFingerMove; ///< Its length is the travel, in any direction; zero for none.
    /// Also reacts to input elsewhere, where a press of over half a second stands for the tap.
    bool anyPlace = false;
    COMPONENT(ObjectDestroyOn, TouchObject, destroyOnTouch, destroyOnTap, destroyOnFingerMove, anyPlace)

protected:
    void onTapAction() override { toKill |= destroyOnTap; }
    void onTouchAction() override;
    void Update_This() override;

private:
    void watchWholeScreen();
    void measureTravel();

    bool toKill = false;
    float lastTouchTime = -1; ///< When the press began; negative without one.
    Vec2 lastTouchPlace = NULL_VECTOR2;
};

/// On a tap, once it has flown off or faded and its sound has ended.
class ObjectDestroyOnTap : public TouchObject {
public:
    bool destroyOnTouch = false;
    Vec3 outFly;         ///< A local offset.
    float fadeTo = 1;    ///< 1 or more for no fade.
    float delayKill = 0; ///< Seconds of the flight, the fade or a plain wait.
    COMPONENT(ObjectDestroyOnTap, TouchObject, destroyOnTouch, outFly, fadeTo, delayKill)

protected:
    void onTapAction() override { PrepareToKill(); }
    void onTouchAction() override;
    void Update_This() override;

private:
    void PrepareToKill();
    void ToKill() { toKill = true; }

    bool toKill = false;
};

/// On a message, once its sound has ended.
class ObjectDestroyOnMessage : public ObjBase {
public:
    std::string messageToDestroy;
    COMPONENT(ObjectDestroyOnMessage, ObjBase, messageToDestroy)

    void CatchMessage(const std::string& message) override;

protected:
    void eachFrame() override;

private:
    bool killThis = false;
};

/// When its frame animation, its clip and its sound have all ended.
class ObjectDestroyOnFinish : public ObjBase {
public:
    COMPONENT(ObjectDestroyOnFinish, ObjBase)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    bool isAnythingPlaying() const;

    bool started = false; ///< The first frame is left for things to begin playing.
    Ref<AnimatedSprite> anime;
};

/// At its start, on the chosen systems.
class ObjectDestroyOnOS : public ObjBase {
public:
    bool onAndroid = false;
    bool oniOS = false;
    COMPONENT(ObjectDestroyOnOS, ObjBase, onAndroid, oniOS)

protected:
    void whenStarted() override;
};
