/*
 * Enabling a joint appends its raw pointer to one shared list, and disabling erases it without
 * reordering the rest.
 */
#include "engine/physics/joint.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(Joint);
REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(FixedJoint);

namespace {

std::vector<Joint*> runningJoints;

} // namespace

const std::vector<Joint*>& Joint::running() {
    return runningJoints;
}

void Joint::whenEnabled() {
    runningJoints.push_back(this);
}

void Joint::whenDisabled() {
    std::erase(runningJoints, this);
}
