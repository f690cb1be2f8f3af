#include "behaviours/effects/animator_on_message.h"

#include "engine/animation/animator.h"

REGISTER_COMPONENT(AnimatorOnMessage);

void AnimatorOnMessage::CatchMessage(const std::string& message) {
    object().get<Animator>()->fire(message);
}
