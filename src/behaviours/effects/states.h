#pragma once

#include "core/obj_base.h"

/// Shows a template below the object, and on a message another one for a while.
/// The object's first child is a placeholder, which is deleted at the start.
class ObjectStates : public ObjBase {
public:
    std::string baseStateName; ///< Like the other states, the path of a template.
    std::vector<std::string> stateNames;
    std::vector<std::string> stateSwitchMessages; ///< Each shows the state of its index.
    float stateDuration = 1;                      ///< Seconds until the base state returns.
    COMPONENT(ObjectStates, ObjBase, baseStateName, stateNames, stateSwitchMessages, stateDuration)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    void showState(const std::string& name);

    Ref<Object> state;
    std::string currentStateName;
    float dTime = 0; ///< Seconds for which the state has been shown.
};
