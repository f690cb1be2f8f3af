/*
 * Each frame a component looks for a new press and, when it lands on one of its pictures, works
 * out which `TapWobble` of the scene should answer. Every instance under the press makes the same
 * choice for itself and acts only when the choice is itself, so one press gets one answer without
 * shared state. `answer` sets `startTime`, and from then on `wobble` rescales the object each
 * frame until the time is up.
 */
#include "games/common/tap_wobble.h"

#include "core/touch/touch_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(TapWobble);

namespace {

constexpr float wobbleSeconds = 0.7f;
constexpr float swings = 2.5f;

/// The screen point of a press that began in this frame.
std::optional<Vec2> newPress() {
    for (const Finger& finger : Input::fingers())
        if (finger.phase == Finger::Phase::began)
            return finger.position;
    if (Input::fingers().empty() && Input::mouseWentDown())
        return Input::mousePosition();
    return {};
}

/// The picture's area if the point lies in the oval inside its box, whose corners are mostly air.
std::optional<float> areaUnder(const Object& picture, Vec2 point) {
    const auto bounds = pictureBounds(picture);
    if (!bounds)
        return {};
    const Vec2 size = bounds->size;
    const Vec2 fromCentre = picture.toLocal({point, picture.position().z}) - bounds->centre;
    // Dividing by the size turns the oval into a circle of radius 0.5. In a box of 200 by 100, a
    // point 80 to the right and 40 up gives (0.4, 0.4), whose length of 0.57 is a miss. The test
    // for a flat box comes first, to prevent a division by zero.
    if (size.x * size.y == 0 || glm::length(fromCentre / size) > 0.5f)
        return {};
    return std::abs(size.x * size.y * picture.worldScale().x * picture.worldScale().y);
}

/// The same for the first picture of a tree that has the point.
std::optional<float> areaOfPictureUnder(const Object& tree, Vec2 point) {
    for (const Ref<MeshRenderer>& renderer : tree.getInTree<MeshRenderer>())
        if (const auto area = areaUnder(renderer->object(), point))
            return area;
    return {};
}

} // namespace

void TapWobble::eachFrame() {
    if (const auto press = newPress(); press && !TouchObject::isLocked()) {
        const Vec2 point = TouchObject::screenToWorld2(*press);
        if (areaOfPictureUnder(object(), point) && !TouchObjectController::hitObject(*press, 0) &&
            pressedAt(point).get() == this)
            answer(point);
    }
    if (startTime)
        wobble();
}

Ref<TapWobble> TapWobble::pressedAt(Vec2 point) {
    Ref<TapWobble> pressed;
    std::pair<float, float> best; // Depth, then area.
    for (const Ref<TapWobble>& candidate : Scene::findAll<TapWobble>()) {
        const auto area = areaOfPictureUnder(candidate->object(), point);
        if (!area)
            continue;
        // Pairs compare by their first members, and by the second only when those are equal, so
        // area decides just between equal depths.
        if (const std::pair rank(candidate->object().position().z, *area); !pressed || rank < best) {
            best = rank;
            pressed = candidate;
        }
    }
    return pressed;
}

void TapWobble::answer(Vec2 point) {
    startTime = now();
    playAudio(sound);
    if (!effect.empty())
        showEffect(effect, object().parent(), {point, object().position().z});
}

void TapWobble::wobble() {
    const float share = clamp01((now() - *startTime) / wobbleSeconds);
    // The swings fade out evenly. At a share of 0.1 the angle is 90 degrees, so a squash of 0.14
    // gives 0.126: the object is 1.126 times as wide and 0.874 times as high.
    const float give = squash * (1 - share) * std::sin(glm::radians(360 * swings * share));
    const Vec3 former = std::exchange(stretch, {1 + give, 1 - give, 1});
    // Takes out the last frame's factors before the new ones go in. A second press in mid-wobble
    // therefore restarts the time without making the stretches add up.
    object().setLocalScale(object().localScale() / former * stretch);
    // At a share of 1 the give is 0, so the factors are back at 1 before the wobble ends.
    if (share == 1)
        startTime.reset();
}
