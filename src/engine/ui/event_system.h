#pragma once

#include "engine/scene/component.h"

class Control;

/// Hands the mouse, or one finger at a time, to the control under it. Widgets answer to input only
/// while one of these runs; of several, one does the work.
///
/// A control is out of reach while it is held, and behind a nearer collider or a blocking graphic.
class EventSystem : public Component {
public:
    COMPONENT(EventSystem, Component)

    /// What a press at a screen point would reach; may be empty.
    static Ref<Control> controlAt(Vec2 point);

protected:
    void eachFrame() override;
    void whenDisabled() override { release(Ending::cancelled); }
    StepGroup stepGroup() const override { return StepGroup::first; }
    bool stepsWhileHeld() const override { return true; }

private:
    enum class Ending { lifted, cancelled };

    struct Press {
        Ref<Control> control;
        std::optional<std::int64_t> finger; ///< Nothing for the mouse.
        Vec2 origin;
        Vec2 position;
        bool dragging = false;
    };

    void lookForPress();
    void begin(Vec2 point, std::optional<std::int64_t> finger);
    void follow();
    void moveTo(Vec2 point);
    void release(Ending ending);

    static inline Ref<EventSystem> working;
    std::optional<Press> press;
};
