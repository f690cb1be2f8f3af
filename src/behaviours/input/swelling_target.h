#pragma once

#include "core/touch_object.h"

/// Swells when it is hit or touched, and shrinks back. After its first touch it never swells again.
class ObjectTarget : public TouchObject {
public:
    float enlargeScale = 1.5f;
    COMPONENT(ObjectTarget, TouchObject, enlargeScale)

protected:
    void whenStarted() override { noteStartScale(); }
    void whenContactBegins(const Contact& contact) override;
    void onTouchAction() override;
    void Update_This() override;

private:
    /// Once, at the start or at a hit that comes before it.
    void noteStartScale();
    void enlarge();

    std::optional<Vec3> startScale;
    Vec3 myScale;
    bool isScaled = false; ///< Keeps it from swelling.
    bool isTouched = false;
};
