/*
 * Registers a marker that has no fields and no steps.
 */
#include "behaviours/layout/hideout.h"

REGISTER_COMPONENT(Hideout);
