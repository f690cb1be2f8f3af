/*
 * Registers a marker whose one field is a flag.
 */
#include "behaviours/layout/may_pass_under.h"

REGISTER_COMPONENT(MayPassUnder);
