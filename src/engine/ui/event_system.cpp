/*
 * Turns mouse and finger input into calls on one control at a time. In each frame the working
 * system either looks for a press or follows the one it has, and `press` tells which. begin()
 * fills it, moveTo() may turn it into a drag, and release() empties it before it reports how the
 * press ended. controlAt() picks the control at the start and confirms a click at the end.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget_rect.h"

REGISTER_COMPONENT(EventSystem);

namespace {

constexpr float dragFromInches = 0.06f;

bool canAnswer(const Ref<Control>& control) {
    return control && control->isRunning() && control->interactable && !control->object().isHeld();
}

bool catchesPointer(const Object& object) {
    // Whether the control is interactable is not asked here, so a switched-off button still hides
    // what is behind it.
    const Ref<Control> control = object.get<Control>();
    const Ref<Graphic> graphic = object.get<Graphic>();
    return (control && control->isRunning()) || (graphic && graphic->isRunning() && graphic->blocksPointer);
}

bool covers(const Object& widget, Vec2 scenePoint) {
    const Vec3 scale = widget.worldScale();
    // A scale of zero cannot be undone, so such a widget is ruled out before toLocal().
    return scale.x != 0 && scale.y != 0 &&
           WidgetRect::of(widget).contains(widget.toLocal({scenePoint, widget.position().z}));
}

/// The one that is drawn last.
Ref<Object> widgetAt(Vec2 scenePoint) {
    Ref<Object> top;
    World::get().walk(Search::active, [&](Object& object) {
        // Smaller z is nearer, and at equal z the widget walked later wins.
        if (catchesPointer(object) && covers(object, scenePoint) &&
            (!top || object.position().z <= top->position().z))
            top = object;
    });
    return top;
}

} // namespace

Ref<Control> EventSystem::controlAt(Vec2 point) {
    const Ref<Camera> camera = Camera::current();
    if (!camera)
        return {};
    const auto [origin, direction] = camera->rayThrough(point);
    const Ref<Object> widget = widgetAt(origin);
    if (!widget)
        return {};
    const auto obstacle = Physics::castRay(origin, direction);
    if (obstacle && obstacle->object->position().z < widget->position().z)
        return {};
    const Ref<Control> control = widget->get<Control>();
    return canAnswer(control) ? control : nullptr;
}

void EventSystem::eachFrame() {
    // `working` is shared by all instances: when its holder is gone or stops running, the next one
    // to step takes over.
    if (!working || !working->isRunning())
        working = this;
    if (working.get() != this)
        return;
    if (press)
        follow();
    else
        lookForPress();
}

void EventSystem::lookForPress() {
    if (Input::mouseWentDown())
        begin(Input::mousePosition(), {});
    // A finger that hits no control leaves `press` empty, so the next new finger still gets its
    // try.
    for (const Finger& finger : Input::fingers())
        if (!press && finger.phase == Finger::Phase::began)
            begin(finger.position, finger.id);
}

void EventSystem::begin(Vec2 point, std::optional<std::int64_t> finger) {
    const Ref<Control> control = controlAt(point);
    if (!control || !control->object().get<TextInput>())
        TextInput::dropFocus();
    if (!control)
        return;
    press = {control, finger, point, point};
    control->whenPressed();
    control->onPress();
}

void EventSystem::follow() {
    if (!canAnswer(press->control))
        return release(Ending::cancelled);
    if (!press->finger) {
        // Moves before it looks at the button, so that travel in the last frame can still make a
        // drag instead of a click.
        moveTo(Input::mousePosition());
        if (!Input::mouseHeld())
            release(Ending::lifted);
        return;
    }
    const auto fingers = Input::fingers();
    const auto finger = std::ranges::find(fingers, *press->finger, &Finger::id);
    if (finger == fingers.end() || finger->phase == Finger::Phase::cancelled)
        return release(Ending::cancelled);
    moveTo(finger->position);
    if (finger->lifted())
        release(Ending::lifted);
}

void EventSystem::moveTo(Vec2 point) {
    const Ref<Control> control = press->control;
    if (std::exchange(press->position, point) == point || !control->takesDrags())
        return;
    if (!press->dragging) {
        // At a density of 100 the pointer must travel 6 pixels before a press becomes a drag.
        if (glm::distance(point, press->origin) < dragFromInches * Screen::density())
            return;
        press->dragging = true;
        control->whenDragBegins(press->origin);
    }
    if (control)
        control->whenDragged(point);
}

void EventSystem::release(Ending ending) {
    // Emptied before the callbacks, so a callback that disables this system ends up in a release()
    // that finds nothing to do.
    const std::optional<Press> ended = std::exchange(press, {});
    if (!ended || !ended->control)
        return;
    const Ref<Control> control = ended->control;
    // Comes before the hit test below: a button is back at its full size by then, so a press near
    // its edge still counts.
    control->whenReleased();
    if (ended->dragging)
        control->whenDragEnds(ended->position);
    else if (ending == Ending::lifted && controlAt(ended->position) == control)
        control->whenClicked(ended->position);
}
