#include "engine/scene/world.h"

#include "engine/base/errands.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"

namespace {

/// How many components ahead the memory of their objects is asked for; their own twice as far.
constexpr std::size_t stepsAhead = 8;

/// A hook that makes a new tree whenever one is destroyed would never let the world empty.
constexpr int mostRoundsOfDestroying = 10;

/// What the hooks send to the errands as the scene goes, such as a save, runs before the rest is reset.
const Resets::Entry emptyTheWorld(Resets::Stage::scene, [] {
    World::get().destroyAll();
    Errands::finishAll();
});

} // namespace

World& World::get() {
    // Never freed: tearing the scene down at exit would run game code among dying statics.
    static World& world = *new World;
    return world;
}

std::vector<Ref<Object>> World::topObjects() const {
    std::vector<Ref<Object>> objects;
    for (Transform* top : topLevel)
        objects.emplace_back(static_cast<Object*>(top));
    return objects;
}

void World::startPending() {
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->isRunning() || std::exchange(component->startDone, true))
                continue;
            steppers[static_cast<int>(component->stepGroup())].push_back(component.get());
            guarded(component->object(), [&] { component->whenStarted(); });
        }
    }
}

void World::step(StepGroup group) {
    const int frame = Time::frame();
    std::vector<Component*>& stepping = steppers[static_cast<int>(group)];
    const std::size_t count = stepping.size();
    bool foundIdle = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Components and their objects lie scattered in memory, so each is asked for a few steps
        // ahead, while others are stepped; the object only where its component runs. The memory
        // of destroyed ones stays until the end of the frame.
        if (i + 2 * stepsAhead < count)
            prefetch(stepping[i + 2 * stepsAhead]);
        if (i + stepsAhead < count)
            if (const Component* next = stepping[i + stepsAhead]; next->isRunning())
                prefetch(&next->object(), next->object().busyBytes());
        Component* component = stepping[i];
        if (!component->isRunning() || component->enabledInFrame == frame)
            continue;
        if (!component->object().isHeld() || component->stepsWhileHeld()) {
            guarded(component->object(), [component] { component->eachFrame(); });
            foundIdle = foundIdle || component->stepsIdly;
        }
    }
    // Most components, such as those that draw, have nothing to do each frame; stepping them would
    // only fetch their memory. The destroyed ones are still there to be asked.
    if (foundIdle)
        std::erase_if(stepping, [](const Component* component) { return component->stepsIdly; });
}

void World::destroyDeferred() {
    while (!doomed.empty())
        for (const Ref<Object>& object : std::exchange(doomed, {}))
            if (object)
                object->destroy();
}

void World::destroyScene() {
    for (const Ref<Object>& top : topObjects())
        if (top && !top->kept)
            top->destroy();
}

void World::destroyAll() {
    // A hook may make trees, or ask for some to be destroyed later, as it goes.
    for (int round = 0; !topLevel.empty() || !doomed.empty(); ++round) {
        if (round == mostRoundsOfDestroying) {
            Log::error("new objects keep being made while the world is emptied");
            break;
        }
        for (const Ref<Object>& top : topObjects())
            if (top)
                top->destroy();
        destroyDeferred();
    }
    unstarted.clear();
    freeDestroyed();
}

void World::freeDestroyed() {
    Tasks::sweep();
    if (!deadComponents.empty())
        for (auto& group : steppers)
            std::erase_if(group, [](const Component* component) { return component->isDestroyed(); });
    deadComponents.clear();
    deadObjects.clear();
}

void World::notifyPaused(bool paused) {
    for (const Ref<Object>& top : topObjects())
        if (top)
            top->broadcast<Component>([paused](Component& component) { component.whenAppPaused(paused); });
}

void World::notifyQuit() {
    for (const Ref<Object>& top : topObjects())
        if (top)
            top->broadcast<Component>([](Component& component) { component.whenAppQuits(); });
}
