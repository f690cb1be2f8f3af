/*
 * Swaps one child template for another when a message matches, and goes back to the base state
 * after stateDuration. All changes go through showState, which also restarts the clock.
 */
#include "behaviours/effects/states.h"

#include "behaviours/message_match.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(ObjectStates);

void ObjectStates::CatchMessage(const std::string& message) {
    // Runs backwards over the indices that both lists have, so if a message appears twice the
    // later entry wins.
    for (auto i = std::min(stateNames.size(), stateSwitchMessages.size()); i-- > 0;) {
        if (matches(message, stateSwitchMessages[i])) {
            showState(stateNames[i]);
            return;
        }
    }
}

void ObjectStates::whenStarted() {
    Delete(object().child(0));
    showState(baseStateName);
}

void ObjectStates::eachFrame() {
    dTime += deltaTime();
    if (currentStateName != baseStateName && dTime >= stateDuration)
        showState(baseStateName);
}

void ObjectStates::showState(const std::string& name) {
    Delete(state);
    // Recorded even if the template is missing, so the base state still returns on time.
    currentStateName = name;
    dTime = 0;
    state = Templates::createAt(name, object().position(), object().rotation());
    if (state)
        state->setParent(object());
}
