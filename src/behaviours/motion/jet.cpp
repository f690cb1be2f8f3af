#include "behaviours/motion/jet.h"

#include "behaviours/message_match.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectJet);

void ObjectJet::StartJet() {
    startPos = object().localPosition();
    started = true;
    const float angle = glm::radians(Random::real(angleFrom, angleTo));
    tween(object())
        .moveTo(startPos + distMax * Vec3{std::cos(angle), std::sin(angle), 0})
        .local()
        .seconds(time)
        .ease(Ease::linear)
        .then(this, &ObjectJet::onJetComplete);
    if (fade)
        tween(object()).fadeTo(0).seconds(time).ease(Ease::linear);
}

void ObjectJet::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        StartJet();
    if (matches(message, messageToStop))
        started = false;
}

void ObjectJet::whenStarted() {
    if (startOnAwake)
        StartJet();
}

void ObjectJet::onJetComplete() {
    object().setLocalPosition(startPos);
    SetAlpha(1);
    if (started)
        StartJet();
}
