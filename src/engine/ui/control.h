#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// A widget that answers to a finger or the mouse within its rectangle, or without one on its
/// picture. Pointer positions are screen pixels from the lower left corner.
class Control : public Component {
public:
    bool interactable = true; ///< False makes it ignore the pointer, and still cover what is behind.
    Event onPress;
    COMPONENT(Control, Component, interactable, onPress)

protected:
    virtual void whenPressed() {}
    /// Follows every press, however it ends.
    virtual void whenReleased() {}
    /// The pointer was let go on the control, and had not begun a drag.
    virtual void whenClicked(Vec2 /*pointer*/) {}

    /// True makes a press that travels a drag, wherever it goes.
    virtual bool takesDrags() const { return false; }
    /// With the place of the press.
    virtual void whenDragBegins(Vec2 /*pointer*/) {}
    virtual void whenDragged(Vec2 /*pointer*/) {}
    virtual void whenDragEnds(Vec2 /*pointer*/) {}

private:
    friend class EventSystem;
};

/// Dips while it is pressed.
class ButtonWidget : public Control {
public:
    Event onClick;
    float pressedScale = 0.93f;
    COMPONENT(ButtonWidget, Control, onClick, pressedScale)

protected:
    void whenPressed() override;
    void whenReleased() override;
    void whenClicked(Vec2) override { onClick(); }

private:
    Vec3 restScale{1};
};

/// A button that each click switches on or off, before `onClick`.
class Toggle : public ButtonWidget {
public:
    bool isOn = false;
    Ref<Object> checkMark; ///< Active while it is on.
    COMPONENT(Toggle, ButtonWidget, isOn, checkMark)

    void setOn(bool on);

protected:
    void whenStarted() override { setOn(isOn); }
    void whenClicked(Vec2 pointer) override;
};
