#include "engine/ui/event_system.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(EventSystem);
