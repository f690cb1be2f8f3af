#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component_type.h"
#include "engine/scene/task.h"

#include <concepts>

class Object;
struct Contact;

enum class ContactPhase { begins, lasts, ends };

/// Within a frame the groups step in this order; within a group, the older component first.
enum class StepGroup { first, early, normal };

/// A piece of behaviour on an object. A subclass lists its fields with `COMPONENT`, registers with
/// `REGISTER_COMPONENT`, and overrides the hooks it needs. It does its set-up in `whenCreated`,
/// since in a constructor it has no object yet.
class Component : public Referable {
public:
    virtual ~Component() = default;
    virtual const ComponentType& componentType() const = 0;

    /// Usable until the end of the frame even when it has been destroyed.
    Object& object() const { return *host; }

    bool isEnabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active with all its ancestors.
    bool isRunning() const { return announcedOn; }
    bool hasStarted() const { return startDone; }

    /// Takes the component off its object at once.
    void destroy();

    /// Game time on the object's clock, which stands still while the object is held.
    float now() const;
    float deltaTime() const;

    /// Runs the task up to its first wait.
    TaskHandle startTask(Task task) { return Tasks::start(*this, std::move(task)); }
    /// Calls the action when `seconds` have passed on the object's clock.
    TaskHandle after(float seconds, std::function<void()> action);
    void stopTasks() { Tasks::stopAll(*this); }

protected:
    /// Inside the add or the copy, active or not. In a loaded or copied tree it runs once all of
    /// the tree stands with its fields set, children before their parent.
    virtual void whenCreated() {}
    virtual void whenEnabled() {}
    /// Once, after the first `whenEnabled` and before the object is next stepped or drawn.
    virtual void whenStarted() {}
    /// From the frame after the component was enabled. A class that has nothing to do each frame
    /// leaves it alone, and is stepped no more once this one has been called: an override never calls
    /// it.
    virtual void eachFrame();
    virtual void whenDisabled() {}
    virtual void whenDestroyed() {}

    virtual void whenContactBegins(const Contact&) {}
    virtual void whenContactLasts(const Contact&) {}
    virtual void whenContactEnds(const Contact&) {}

    virtual void whenAppPaused(bool /*paused*/) {}
    virtual void whenAppQuits() {}

    /// On a fresh copy, before `whenCreated`: takes along state that is no listed field.
    virtual void copyStateFrom(const Component& /*original*/) {}

    /// Loads what the component would load as it is created or first shown, such as a font, for a
    /// description that `Templates::preload` builds only to read: its object is never created.
    virtual void preload() const {}

    virtual StepGroup stepGroup() const { return StepGroup::normal; }
    /// True keeps `eachFrame` coming while the object is held, with its clock standing still.
    virtual bool stepsWhileHeld() const { return false; }

private:
    friend class Object;
    friend class World;
    friend class TreeBuilder;

    void create();
    /// Calls `whenEnabled` or `whenDisabled` if that state has changed.
    void refreshRunning();

    Object* host = nullptr;
    int enabledInFrame = 0;
    bool switchedOn = true;
    bool createDone = false;
    bool announcedOn = false;
    bool startDone = false;
    bool destroyBegun = false;
    bool stepsIdly = false; ///< Its `eachFrame` is this class's own, which does nothing.
};

/// A class that lists itself with `COMPONENT`, rather than inheriting its base's listing.
template <class T>
concept ListsItself = requires {
    requires std::same_as<typename T::OwnComponent, T>;
};

/// The component as a `T`, or null. A class that lists itself is told by its registered chain of
/// bases, which takes a few comparisons where `dynamic_cast` compares names; any other class, an
/// interface for one, is cast.
template <class T>
T* componentAs(Component* component) {
    if constexpr (ListsItself<T>)
        return component && component->componentType().isA(T::registeredType) ? static_cast<T*>(component)
                                                                              : nullptr;
    else
        return dynamic_cast<T*>(component);
}
