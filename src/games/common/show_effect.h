#pragma once

#include "engine/scene/object.h"

#include <string_view>

/// Plays the template "effects/NAME" once at a point of the scene, a little in front of it, and removes
/// it afterwards. It hangs below `parent`, the level as a rule, and moves with that.
void showEffect(std::string_view name, Ref<Object> parent, Vec3 position, float scale = 1);
