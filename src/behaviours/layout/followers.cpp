/*
 * Moves, turns, stretches or re-parents objects by other objects or by their ancestors. The four
 * that track a named object look it up in `whenStarted` and work from the kept reference in
 * `eachFrame`. Three of these go through `findRequired`, which logs a missing name, while
 * `ObjectFollow` accepts one silently. Places and scales are worked out from values noted at the
 * start, not from the last frame, so errors do not pile up.
 */
#include "behaviours/layout/followers.h"

#include "behaviours/message_match.h"
#include "core/sprites/sprite_2d.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(ObjectFollow);
REGISTER_COMPONENT(ObjectFollowMatrix);
REGISTER_COMPONENT(ObjectLookAt);
REGISTER_COMPONENT(ObjectConnect2D);
REGISTER_COMPONENT(ObjectConnectTo);
REGISTER_COMPONENT(ObjectCompensator);

namespace {

Ref<Object> findRequired(const Object& follower, const std::string& name) {
    const Ref<Object> found = Scene::findByName(name);
    if (!found)
        Log::error("{}: there is no '{}' to follow", follower.path(), name);
    return found;
}

} // namespace

void ObjectFollow::whenStarted() {
    basePos = object().localPosition();
    objTo = Scene::findByName(objectName);
    if (objTo)
        posToBase = watchedPosition();
}

void ObjectFollow::eachFrame() {
    if (!objTo)
        return;
    const Vec3 moved = watchedPosition() - posToBase;
    // Any rotation, place or alpha whose rate is zero is not written at all, which leaves it to
    // other components.
    if (rotationRate != 0)
        object().setRotation(objTo->rotation());
    if (moveRate != Vec3(0))
        object().setLocalPosition(basePos + moved * moveRate);
    // With a `fadeRate` of 0.01 on x, a move of 50 units leaves an alpha of 0.5, and one of 100 or
    // more leaves 0. The distance has no sign, so it fades in both directions.
    if (fadeRate != Vec3(0))
        object().get<MeshRenderer>()->setAlpha(std::max(0.0f, 1 - glm::length(moved * fadeRate)));
}

void ObjectFollowMatrix::whenStarted() {
    basePos = object().localPosition();
    objFolowTo = findRequired(object(), objectName);
    if (objFolowTo)
        basePosFollow = objFolowTo->localPosition();
}

void ObjectFollowMatrix::eachFrame() {
    if (!objFolowTo)
        return;
    const Vec3 moved = objFolowTo->localPosition() - basePosFollow;
    Vec3 place = basePos;
    // An axis without a row keeps its starting place, and rows past the third are ignored. A first
    // row of {0, 2, 0} turns 10 units of the other's movement along y into 20 along x.
    for (int row = 0; row < std::min<int>(3, moveMatrix.size()); ++row)
        place[row] += glm::dot(moveMatrix[row], moved);
    object().setLocalPosition(place);
}

void ObjectLookAt::whenStarted() {
    target = findRequired(object(), targetName);
}

void ObjectLookAt::eachFrame() {
    if (!target)
        return;
    const Vec2 way = target->position() - object().position();
    object().setRotation(turnAboutZ(glm::degrees(std::atan2(way.y, way.x))));
    // A target 600 units away with a `dist` of 300 gives an x scale of 2. The scale is replaced
    // whole, so y and z become 1 whatever the scene set.
    if (dist != 0)
        object().setLocalScale({glm::length(way) / dist, 1, 1});
}

void ObjectConnect2D::whenStarted() {
    scale = object().localScale();
    objTarget = findRequired(object(), objTargetName);
    // Without a `Sprite2D` the size stays 1, so the distance itself becomes the factor.
    if (const auto sprite = object().get<Sprite2D>())
        size = axis.x != 0 ? sprite->size.x : sprite->size.y;
    connect();
}

void ObjectConnect2D::connect() {
    if (!objTarget || size == 0)
        return;
    const Vec2 way = objTarget->position() - object().position();
    const float lengths = glm::length(axis) * glm::length(way);
    // Rounding can carry the quotient just past 1, where `acos` would give NaN, hence the clamp.
    // When the objects coincide or `axis` is zero there is no angle to find, and a cosine of 1
    // stands for no turn.
    const float cosine = lengths < 1e-15f ? 1 : std::clamp(glm::dot(axis, way) / lengths, -1.0f, 1.0f);
    object().setRotation(turnAboutZ(-glm::degrees(std::acos(cosine))));
    // A sprite 100 wide with its target 400 away is stretched to 4 times its starting x scale.
    object().setLocalScale(scale * Vec3(glm::length(way) / size, 1, 1));
}

void ObjectConnectTo::CatchMessage(const std::string& message) {
    if (!matches(message, messageToConnect))
        return;
    // Without such an object the parent stays as it is, and the next matching message looks again.
    if (const Ref<Object> parent = Scene::findByName(connectToName))
        object().setParent(parent);
}

void ObjectCompensator::eachFrame() {
    const Quat world = object().rotation();
    const Quat own = object().localRotation();
    const Vec3 damped = Vec3(own.x, own.y, own.z) - rateXYZ * deltaTime() * Vec3(world.x, world.y, world.z);
    // The parts come from two different rotations, so together they need not have unit length,
    // which a rotation must have.
    object().setLocalRotation(glm::normalize(Quat(world.w, damped)));
}
