#pragma once

#include "core/obj_base.h"

/// Shows the object's children, such as a hand that acts out a gesture, from the start of play until
/// the first touch.
class OpeningHint : public ObjBase {
public:
    COMPONENT(OpeningHint, ObjBase)

protected:
    void whenCreated() override { show(false); }
    void eachFrame() override;

private:
    void show(bool shown);
};
