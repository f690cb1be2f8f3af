#pragma once

#include "core/obj_base.h"
#include "engine/base/resets.h"
#include "engine/scene/event.h"

class TouchObjectController;

/// Stands for no point, wherever a touch position is returned or stored.
inline const Vec2 NULL_VECTOR2{1e8f, 1e8f};

/// The base of all that reacts to fingers or the mouse. Its object needs a collider to be touched.
///
/// A tap is a release within half a second of the press, and after at most a fifth of an inch of
/// travel. Screen points and slides are in pixels, from the lower left corner.
class TouchObject : public ObjBase {
public:
    std::string onTapMessage;
    bool onTapMessageOn = true;
    Sound audioAction; ///< The tap sound.
    Event onTapEvent;
    bool freezable = true; ///< False keeps it reacting and stepping while frozen.
    COMPONENT(TouchObject, ObjBase, onTapMessage, onTapMessageOn, audioAction, onTapEvent, freezable,
              activateOnTap)

    // For game code. The argument is the id of this object; the touch ones run in each frame of a touch.
    Action onTapActionExtern;
    Callback<int> onTapActionExternId;
    Action onTouchActionExtern;
    Callback<int> onTouchActionExternId;

    /// Reacts as to a tap: the hook, the sound, the message, then the callbacks and the event.
    /// A call from inside that very reaction is ignored.
    void activateOnTap();
    void activateOnTouch();

    // The lock stops the input and the steps of every touchable object. Calls come in pairs.

    static void Lock() { ++lockCounter; }
    static void UnLock();
    static bool isLocked() { return lockCounter > 0; }

    // This frame's input.

    static bool isGlobalTouch();
    static bool isTouchID(int id);
    static bool isSlideID(int id);
    static bool isTapID(int id);
    /// Whether any press was released.
    static bool isTapID();
    /// The first finger or the pressed mouse; `NULL_VECTOR2` without input.
    static Vec2 getTouchPointScreen();
    /// The same in the scene. Without input it is merely far away, so test the screen point first.
    static Vec2 getTouchPoint();
    /// Scene points of all contacts in the last frame that had any.
    static std::vector<Vec2> getTouchPointList();
    static std::vector<int> getTouchedIds();
    static std::vector<Ref<Object>> getTouchedObjects();
    /// Of the object at a screen point; -1 when there is none.
    static int getTouchId(Vec2 screenPoint);
    static float GetFPS();

    // From pixels to the scene.

    /// Scene units per pixel.
    static float getRate();
    static float screenToWorldX(float screenX) { return screenX * getRate(); }
    static float screenToWorldY(float screenY) { return screenY * getRate(); }
    /// A size or an offset; z is kept.
    static Vec3 screenToWorld3(Vec3 screenXY) { return {Vec2(screenXY) * getRate(), screenXY.z}; }
    /// A point.
    static Vec2 screenToWorld2(Vec2 screenXY);
    /// The whole screen in scene units.
    static Vec2 screenSize();

protected:
    /// In each frame in which a contact is on the object.
    virtual void onTouchAction() {}
    virtual void onTapAction() {}
    /// When a contact moves on the object.
    virtual void onSlideAction(Vec2 /*delta*/) {}
    /// When a contact moves anywhere.
    virtual void onGlobalSlideAction(Vec2 /*delta*/) {}
    /// In each frame with a contact anywhere.
    virtual void onGlobalTouchAction() {}
    /// When the last contact has ended.
    virtual void OnGlobalTapAction() {}
    /// The step of each frame, after the hooks above. Like them it rests while frozen or locked.
    virtual void Update_This() {}

    void playAudioClip(const Sound& clip) { playAudio(clip); }
    /// The clip on the object's source, provided that the object carries another `ObjBase`.
    Sound getDefaultClip() const;

    void eachFrame() final;
    StepGroup stepGroup() const final { return StepGroup::early; }

private:
    void dispatch(const TouchObjectController& input);

    static inline int lockCounter = 0;
    static Ref<TouchObjectController> touchObjectController;
    static const Resets::Entry startsAfresh;

    bool reactingToTap = false;
};
