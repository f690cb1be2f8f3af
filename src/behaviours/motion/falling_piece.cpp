/*
 * Moves a piece by hand each frame: a force from the finger or the tilt, its own speed and a
 * growing downward pull are summed and multiplied by the frame time. A touch starts a drag and
 * ends the sleep, which holds back the force but not the pull. `startTime` is the switch for the
 * whole: `StartFall()` sets it, and `finish()` makes it negative, after which updates do nothing
 * until the next `StartFall()`.
 */
#include "behaviours/motion/falling_piece.h"

#include "engine/base/plane.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

REGISTER_COMPONENT(ObjectFallSimple);

namespace {

constexpr float pullGrowth = 300;     // Scene units per second, gained each second.
constexpr float longestDragStep = 40; // Pixels in one frame; a faster finger loses the piece.
constexpr float outsideMargin = 100;

Vec2 halfScreen() {
    return Vec2(Screen::width() / 2, Screen::height() / 2);
}

/// The first finger or the pressed mouse, else the screen's corner.
Vec2 pointerOnScreen() {
    if (!Input::fingers().empty())
        return Input::fingers().front().position;
    return Input::mouseHeld() ? Input::mousePosition() : Vec2();
}

} // namespace

void ObjectFallSimple::StartFall() {
    basePos = object().position();
    startTime = now();
    tapLast = basePos;
    if (sleepOnStart)
        sleep = true;
}

void ObjectFallSimple::onTouchAction() {
    isDrag = true;
    sleep = false;
}

void ObjectFallSimple::Update_This() {
    if (frozen || startTime < 0)
        return;
    const Vec2 tap = pointerOnScreen() - halfScreen();
    // With no finger or button down the pointer reads as the screen's corner, so letting go
    // usually shows up as a long jump and ends the drag too.
    if (glm::distance(tap, std::exchange(tapLast, tap)) > longestDragStep)
        isDrag = false;
    if (!sleep)
        updateForce();
    move();
    if ((killOutside && isOutside()) || (lifeTime > 0 && now() - startTime > lifeTime))
        finish();
}

void ObjectFallSimple::updateForce() {
    const Vec3 force = isDrag ? dragForce() : fallForce();
    const float strength = glm::length(force);
    // Cut to the limit with its direction kept: (0, -200) times 50 / 200 is (0, -50). Testing the
    // strength prevents a division by zero.
    if (accelerationRate > 0 && strength > 0)
        thisForce = force * std::min(forceLimit / strength, 1.0f);
}

Vec3 ObjectFallSimple::dragForce() const {
    const bool byMouse = Input::fingers().empty();
    const Vec2 pointer = byMouse ? Input::mousePosition() : Input::fingers().back().position;
    const float rate = byMouse ? dragRate / 8 : dragRate;
    return {rate * (pointer - halfScreen() - Vec2(object().position())), object().localPosition().z};
}

Vec3 ObjectFallSimple::fallForce() const {
    const Vec2 tilt = Input::tilt();
    if (tilt == Vec2())
        return {0, -accelerationRate, 0};
    const Vec2 down = unit(tilt);
    // A quarter turn counter-clockwise: (0, -1) becomes (1, 0).
    const Vec2 onScreen = Screen::orientation() == Orientation::landscapeLeft ? Vec2(-down.y, down.x) : down;
    return {onScreen * accelerationRate, object().localPosition().z};
}

void ObjectFallSimple::move() {
    // After 2 seconds that is 600 units a second downwards.
    const Vec2 pull(0, -pullGrowth * (now() - startTime));
    const Vec2 step = (Vec2(thisForce + thisSpeed) + pull) * deltaTime();
    object().moveBy({step, 0});
    if (spin == SpinType::ROTATE)
        object().rotateBy({0, 0, thisSpin * deltaTime()});
    else if (spin == SpinType::FOLLOW)
        object().setLocalAngle(angleOf(step));
}

bool ObjectFallSimple::isOutside() const {
    return isBeyond(object().position(), halfScreen() + outsideMargin);
}

void ObjectFallSimple::finish() {
    isDrag = false;
    // Reset before the callback, which may therefore call `StartFall()` for another fall if the
    // piece is kept.
    startTime = -1;
    thisForce = thisSpeed = {};
    thisSpin = 0;
    GoToBasePosition();
    onKillAction(object().id());
    if (killOnFinish)
        Delete();
}
