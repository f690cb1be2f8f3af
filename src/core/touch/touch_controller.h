#pragma once

#include "core/touch/id_data_list.h"
#include "core/touch_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

#include <array>

/// Samples the fingers, or the mouse where there are none, once a frame and before any touchable
/// object steps. Objects are known by their ids; 0 stands for a contact that hit nothing.
class TouchObjectController : public Component {
public:
    COMPONENT(TouchObjectController, Component)

    static constexpr std::string_view TOUCH_MOUSE = "TOUCH_MOUSE";
    static constexpr std::string_view TOUCH_FINGER = "TOUCH_FINGER";
    /// The most objects that count as touched, or as slid over, in one frame.
    static constexpr std::size_t FINGER_NUMBER = 2;
    /// The frame rate before any has been measured.
    static constexpr float assumedFPS = 30;

    /// `TOUCH_FINGER`, `TOUCH_MOUSE`, or empty without input.
    static std::string_view getTouchState();
    static Vec2 getTouchPointScreen();
    static Vec2 getTouchPoint();

    /// What lies on top at a screen point, or within `radius` scene units of it.
    static std::optional<CastHit> Hit(Vec2 pointScreen, float radius);
    static Ref<Object> hitObject(Vec2 pointScreen, float radius);
    static int hitID(Vec2 pointScreen, float radius);

    bool isTouchID(int id) const { return containsID(touchIDs, id); }
    bool isSlideID(int id) const { return containsID(slideIDs, id); }
    bool isTapID(int id) const;
    bool isTapID() const { return !releaseIDs.empty(); }
    bool isGlobalTouch() const { return globalTouch; }
    bool IsGlobalTap() const { return globalTap; }
    Vec2 slideSize() const { return slide; }
    const std::vector<Vec2>& getTouchPointList() const { return touchedPosList; }
    const std::vector<int>& getTouchedIds() const { return touchIDs; }
    const std::vector<Ref<Object>>& getTouchedObjects() const { return touchObjs; }
    float getFPS() const { return fps; }

protected:
    void whenCreated() override;
    void eachFrame() override;
    StepGroup stepGroup() const override { return StepGroup::first; }

private:
    struct FingerTrace {
        std::int64_t finger = 0;
        Vec2 position = NULL_VECTOR2;
    };

    static bool containsID(const std::vector<int>& array, int id);
    static void addIDs(std::vector<int>& array, int id);
    static void addObjs(std::vector<Ref<Object>>& array, Ref<Object> obj);
    static void clearArray(auto& array) { array.clear(); }

    void sampleFingers();
    void sampleFinger(const Finger& finger);
    Vec2 movementOf(const Finger& finger) const;
    void sampleMouse();
    void sampleNothing();
    void clearLastTouchPos() { lastTouchPos.fill({}); }
    void settlePresses();

    // This frame.
    std::vector<Ref<Object>> touchObjs;
    std::vector<int> touchIDs;
    std::vector<int> slideIDs;
    IdDataList tapIDs;              ///< Presses that are held.
    std::vector<IdData> releaseIDs; ///< Presses that were let go.
    Vec2 slide;                     ///< The longest movement of any contact, in pixels.
    bool globalTouch = false;
    bool globalTap = false;

    // From frame to frame.
    IdDataList lastTapIDs; ///< Presses that may yet become taps.
    float slideTouch = 0;  ///< Pixels travelled since the last frame without input.
    std::vector<Vec2> touchedPosList;
    Vec2 lastMouseTouch = NULL_VECTOR2;
    std::array<FingerTrace, Input::maxFingers> lastTouchPos;
    float fps = assumedFPS;
};
