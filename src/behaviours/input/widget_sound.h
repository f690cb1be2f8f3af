#pragma once

#include "core/obj_base.h"

/// Sounds when the widget on its object is pressed, unless effects are switched off.
class WidgetSound : public ObjBase {
public:
    Sound sound;
    COMPONENT(WidgetSound, ObjBase, sound)

protected:
    void whenStarted() override;
};
