#include "core/touch_object.h"

#include "core/screen/design_camera.h"
#include "core/touch/touch_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(TouchObject);

Ref<TouchObjectController> TouchObject::touchObjectController;
const Resets::Entry TouchObject::startsAfresh(Resets::Stage::game, [] { lockCounter = 0; });

namespace {

/// Keeps a flag set for a scope, however that is left.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }

private:
    bool& flag;
};

} // namespace

void TouchObject::eachFrame() {
    if (!touchObjectController)
        touchObjectController = Object::create("TOUCH_OBJECT_CONROLLER")->add<TouchObjectController>();
    if (!isLocked() && !(frozen && freezable))
        dispatch(*touchObjectController);
}

void TouchObject::dispatch(const TouchObjectController& input) {
    // Any hook may delete the object, which then hears no more.
    const int id = object().id();
    if (input.isGlobalTouch())
        onGlobalTouchAction();
    if (input.IsGlobalTap() && !isDestroyed())
        OnGlobalTapAction();
    if (input.isTouchID(id) && !isDestroyed())
        activateOnTouch();
    if (input.isTapID(id) && !isDestroyed())
        activateOnTap();
    if (const Vec2 slide = input.slideSize(); slide != Vec2(0)) {
        if (input.isSlideID(id) && !isDestroyed())
            onSlideAction(slide);
        if (!isDestroyed())
            onGlobalSlideAction(slide);
    }
    if (!isDestroyed())
        Update_This();
}

void TouchObject::activateOnTouch() {
    onTouchAction();
    onTouchActionExtern();
    onTouchActionExternId(object().id());
}

void TouchObject::activateOnTap() {
    if (reactingToTap)
        return;
    const Raised reacting(reactingToTap);
    onTapAction();
    if (!audioAction)
        audioAction = getDefaultClip();
    playAudioClip(audioAction);
    if (onTapMessageOn)
        SendMessage(onTapMessage);
    onTapActionExtern();
    onTapActionExternId(object().id());
    onTapEvent();
}

Sound TouchObject::getDefaultClip() const {
    const Ref<SoundSource> source = object().get<SoundSource>();
    return source && object().getAll<ObjBase>().size() > 1 ? source->clip : nullptr;
}

void TouchObject::UnLock() {
    if (--lockCounter < 0) {
        Log::error("lockCounter = {}", lockCounter);
        lockCounter = 0;
    }
}

bool TouchObject::isGlobalTouch() {
    return touchObjectController && touchObjectController->isGlobalTouch();
}

bool TouchObject::isTouchID(int id) {
    return touchObjectController && touchObjectController->isTouchID(id);
}

bool TouchObject::isSlideID(int id) {
    return touchObjectController && touchObjectController->isSlideID(id);
}

bool TouchObject::isTapID(int id) {
    return touchObjectController && touchObjectController->isTapID(id);
}

bool TouchObject::isTapID() {
    return touchObjectController && touchObjectController->isTapID();
}

Vec2 TouchObject::getTouchPointScreen() {
    return touchObjectController ? TouchObjectController::getTouchPointScreen() : NULL_VECTOR2;
}

Vec2 TouchObject::getTouchPoint() {
    return touchObjectController ? TouchObjectController::getTouchPoint() : NULL_VECTOR2;
}

std::vector<Vec2> TouchObject::getTouchPointList() {
    return touchObjectController ? touchObjectController->getTouchPointList() : std::vector<Vec2>();
}

std::vector<int> TouchObject::getTouchedIds() {
    return touchObjectController ? touchObjectController->getTouchedIds() : std::vector<int>();
}

std::vector<Ref<Object>> TouchObject::getTouchedObjects() {
    return touchObjectController ? touchObjectController->getTouchedObjects() : std::vector<Ref<Object>>();
}

int TouchObject::getTouchId(Vec2 screenPoint) {
    const int id = touchObjectController ? TouchObjectController::hitID(screenPoint, 0) : 0;
    return id == 0 ? -1 : id;
}

float TouchObject::GetFPS() {
    return touchObjectController ? touchObjectController->getFPS() : TouchObjectController::assumedFPS;
}

float TouchObject::getRate() {
    const Ref<Camera> camera = Camera::current();
    return camera ? camera->unitsPerPixel() : 2 * Camera2D::getViewSize() / Screen::height();
}

Vec2 TouchObject::screenToWorld2(Vec2 screenXY) {
    const Ref<Camera> camera = Camera::main();
    const Vec2 origin = camera ? Vec2(camera->object().position()) : Vec2(0);
    return origin + getRate() * (screenXY - Vec2(Screen::width() / 2, Screen::height() / 2));
}

Vec2 TouchObject::screenSize() {
    return Screen::size() * getRate();
}
