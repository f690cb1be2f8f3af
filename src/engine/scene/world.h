#pragma once

#include "engine/scene/object.h"

#include <array>
#include <memory>
#include <vector>

/// The engine's bookkeeping of objects and components. Game code goes through `Scene` and `Object`.
class World {
public:
    static World& get();

    /// `Object::walk` over every tree.
    template <class Visit>
    void walk(Search search, Visit&& visit) const {
        for (const Transform* top : topLevel)
            static_cast<const Object*>(top)->walk(search, visit);
    }
    std::vector<Ref<Object>> topObjects() const;

    /// Starts all that waits for it, and all that those starts enable.
    void startPending();
    void step(StepGroup group);
    void destroyDeferred();
    /// Destroys every tree that was not asked to outlive the scene.
    void destroyScene();
    /// Destroys and frees every tree, kept ones too, and forgets what waited to start. No game code
    /// may be on the stack.
    void destroyAll();
    /// Frees what was destroyed. No game code may be on the stack.
    void freeDestroyed();

    void notifyPaused(bool paused);
    void notifyQuit();

private:
    friend class Component;
    friend class Object;

    void awaitStart(Component& component) { unstarted.emplace_back(component); }
    void destroyLater(Object& object) { doomed.emplace_back(object); }
    void bury(std::unique_ptr<Object> object) { deadObjects.push_back(std::move(object)); }
    void bury(std::unique_ptr<Component> component) { deadComponents.push_back(std::move(component)); }

    std::vector<Transform*> topLevel;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Component*>, 3> steppers; ///< The started components, by `StepGroup`.
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};
