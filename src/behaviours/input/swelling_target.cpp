#include "behaviours/input/swelling_target.h"

#include "engine/physics/contact.h"

REGISTER_COMPONENT(ObjectTarget);

void ObjectTarget::whenContactBegins(const Contact& contact) {
    if (!contact.isTrigger)
        enlarge();
}

void ObjectTarget::onTouchAction() {
    enlarge();
    isTouched = true;
}

void ObjectTarget::noteStartScale() {
    if (!startScale)
        startScale = object().localScale();
}

void ObjectTarget::enlarge() {
    noteStartScale();
    if (std::exchange(isScaled, true))
        return;
    myScale = *startScale * enlargeScale;
    object().setLocalScale(myScale);
}

void ObjectTarget::Update_This() {
    const Vec3 restScale = *startScale; // Steps come only after the start.
    if (object().localScale().x > restScale.x) {
        myScale = {glm::max(Vec2(restScale), Vec2(myScale) - deltaTime()), 1};
        object().setLocalScale(myScale);
        return;
    }
    // Setting even the same scale would count as a move, which physics then has to follow.
    if (object().localScale() != restScale)
        object().setLocalScale(restScale);
    isScaled = isTouched;
}
