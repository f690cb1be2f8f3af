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

void ObjectTarget::enlarge() {
    if (std::exchange(isScaled, true))
        return;
    myScale = startScale * enlargeScale;
    object().setLocalScale(myScale);
}

void ObjectTarget::Update_This() {
    if (object().localScale().x > startScale.x) {
        myScale = {glm::max(Vec2(startScale), Vec2(myScale) - deltaTime()), 1};
        object().setLocalScale(myScale);
        return;
    }
    // Setting even the same scale would count as a move, which physics then has to follow.
    if (object().localScale() != startScale)
        object().setLocalScale(startScale);
    isScaled = isTouched;
}
