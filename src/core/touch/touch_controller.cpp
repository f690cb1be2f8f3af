#include "core/touch/touch_controller.h"

#include "engine/base/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(TouchObjectController);

namespace {

constexpr float longestTapSeconds = 0.5f;
constexpr float longestTapInches = 0.2f;

Vec2 toScene(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main();
    return camera ? Vec2(camera->screenToWorld(screenPoint)) : TouchObject::screenToWorld2(screenPoint);
}

int idOf(Ref<Object> object) {
    return object ? object->id() : 0;
}

} // namespace

std::string_view TouchObjectController::getTouchState() {
    if (!Input::fingers().empty())
        return TOUCH_FINGER;
    return Input::mouseHeld() || Input::mouseWentUp() ? TOUCH_MOUSE : "";
}

Vec2 TouchObjectController::getTouchPointScreen() {
    const std::string_view state = getTouchState();
    if (state == TOUCH_FINGER)
        return Input::fingers().front().position;
    return state == TOUCH_MOUSE ? Input::mousePosition() : NULL_VECTOR2;
}

Vec2 TouchObjectController::getTouchPoint() {
    return toScene(getTouchPointScreen());
}

std::optional<CastHit> TouchObjectController::Hit(Vec2 pointScreen, float radius) {
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return {};
    const auto [origin, direction] = camera->rayThrough(pointScreen);
    return radius > 0 ? Physics::castSphere(origin, radius, direction) : Physics::castRay(origin, direction);
}

Ref<Object> TouchObjectController::hitObject(Vec2 pointScreen, float radius) {
    const auto hit = Hit(pointScreen, radius);
    return hit ? hit->object : nullptr;
}

int TouchObjectController::hitID(Vec2 pointScreen, float radius) {
    return idOf(hitObject(pointScreen, radius));
}

bool TouchObjectController::isTapID(int id) const {
    return std::ranges::any_of(releaseIDs, [id](const IdData& press) {
        return press.id == id && Time::now() - press.time < longestTapSeconds;
    });
}

bool TouchObjectController::containsID(const std::vector<int>& array, int id) {
    return std::ranges::count(array, id) > 0;
}

void TouchObjectController::addIDs(std::vector<int>& array, int id) {
    if (array.size() < FINGER_NUMBER)
        array.push_back(id);
}

void TouchObjectController::addObjs(std::vector<Ref<Object>>& array, Ref<Object> obj) {
    if (obj && array.size() < FINGER_NUMBER)
        array.push_back(obj);
}

void TouchObjectController::whenCreated() {
    object().setHold(Hold::ignores);
}

void TouchObjectController::eachFrame() {
    slide = {0, 0};
    clearArray(touchObjs);
    clearArray(touchIDs);
    clearArray(slideIDs);
    tapIDs.Clear();

    const std::string_view state = getTouchState();
    if (state == TOUCH_FINGER)
        sampleFingers();
    else if (state == TOUCH_MOUSE)
        sampleMouse();
    else
        sampleNothing();
    settlePresses();

    if (Time::delta() > 0)
        fps = (fps + 1 / Time::delta()) / 2;
}

void TouchObjectController::sampleFingers() {
    globalTouch = true;
    touchedPosList.clear();
    const auto fingers = Input::fingers();
    for (const Finger& finger : fingers)
        sampleFinger(finger);
    clearLastTouchPos();
    for (std::size_t i = 0; i < fingers.size(); ++i)
        lastTouchPos[i] = {fingers[i].id, fingers[i].position};
}

void TouchObjectController::sampleFinger(const Finger& finger) {
    const Ref<Object> touched = hitObject(finger.position, 0);
    const int id = idOf(touched);
    addObjs(touchObjs, touched);
    if (touched)
        addIDs(touchIDs, id);
    touchedPosList.push_back(toScene(finger.position));

    tapIDs.Add(lastTapIDs.GetList());
    if (finger.phase == Finger::Phase::began)
        tapIDs.Add(id, Time::now());
    else if (finger.phase == Finger::Phase::ended)
        tapIDs.Remove(id);
    else if (finger.phase == Finger::Phase::moved && finger.delta != Vec2(0))
        addIDs(slideIDs, id);

    const Vec2 movement = movementOf(finger);
    if (glm::length(movement) > glm::length(slide))
        slide = movement;
}

Vec2 TouchObjectController::movementOf(const Finger& finger) const {
    // By identity, not by place in the list: when one finger lifts, the later ones move up.
    if (finger.phase != Finger::Phase::began)
        for (const FingerTrace& last : lastTouchPos)
            if (last.finger == finger.id && last.position != NULL_VECTOR2)
                return finger.position - last.position;
    return {0, 0};
}

void TouchObjectController::sampleMouse() {
    if (!Camera::main())
        return;
    const Vec2 position = Input::mousePosition();
    const Ref<Object> touched = hitObject(position, 0);
    const int id = idOf(touched);
    addObjs(touchObjs, touched);
    addIDs(touchIDs, id);
    addIDs(slideIDs, id);

    if (lastMouseTouch != NULL_VECTOR2 && !Input::mouseWentDown())
        slide = position - lastMouseTouch;
    lastMouseTouch = position;

    tapIDs.Add(lastTapIDs.GetList());
    if (Input::mouseWentDown())
        tapIDs.Add(id, Time::now());
    if (Input::mouseWentUp())
        tapIDs.Clear();

    touchedPosList = {toScene(position)};
    globalTouch = true;
}

void TouchObjectController::sampleNothing() {
    globalTap = std::exchange(globalTouch, false);
    lastMouseTouch = NULL_VECTOR2;
    clearLastTouchPos();
}

void TouchObjectController::settlePresses() {
    slideTouch = globalTouch ? slideTouch + glm::length(slide) : 0;
    if (slideTouch / Screen::density() > longestTapInches) {
        lastTapIDs.Clear();
        releaseIDs.clear();
        return;
    }
    lastTapIDs.Add(tapIDs.GetList());
    releaseIDs = tapIDs.Compare(lastTapIDs.GetList());
    lastTapIDs.Remove(releaseIDs);
}
