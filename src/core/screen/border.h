#pragma once

#include "core/obj_base.h"

/// Fits a page frame that was drawn for an upright 3:4 screen to the real one, once: "page-bg" and
/// each "tracery-3" are stretched, "tracery-1" and "tracery-2" moved.
class Border : public ObjBase {
public:
    COMPONENT(Border, ObjBase)

    void Resize() const;
    static void fitSize(Ref<Object> obj);
    /// Away from the middle on a taller screen, towards it on a lower one.
    static void shift(Ref<Object> obj);

protected:
    void whenStarted() override { Resize(); }
};
