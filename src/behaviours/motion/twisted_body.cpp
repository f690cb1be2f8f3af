/*
 * Gives the body a torque on touch, at most once per delayAnimation, by a timer that Update_This
 * fills and a twist empties.
 */
#include "behaviours/motion/twisted_body.h"

#include "engine/physics/body.h"

REGISTER_COMPONENT(ObjectRigid);

namespace {

constexpr float twistTorque = 100;

} // namespace

void ObjectRigid::onTouchAction() {
    if (dTime < delayAnimation)
        return;
    object().get<Body>()->addTorque({0, 0, twistTorque});
    dTime = 0;
    Log::debug("rigid torqued");
}

void ObjectRigid::Update_This() {
    // The cap equals the threshold, so a full timer passes the check.
    dTime = std::min(dTime + deltaTime(), delayAnimation);
}
