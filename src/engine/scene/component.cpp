/*
 * Takes a component through its life: created at most once, switched on and off, destroyed once.
 * `create`, `setEnabled` and `destroy` all call `refreshRunning`, which calls a hook only when the
 * outcome differs from the one last announced.
 */
#include "engine/scene/component.h"

#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {

Task callAfter(float seconds, std::function<void()> action) {
    co_await Wait::seconds(seconds);
    action();
}

} // namespace

void Component::setEnabled(bool enabled) {
    switchedOn = enabled;
    refreshRunning();
}

void Component::destroy() {
    if (std::exchange(destroyBegun, true))
        return;
    // With `destroyBegun` set this can only switch off, so a running component gets `whenDisabled`
    // before `whenDestroyed`.
    refreshRunning();
    if (createDone)
        guarded(*host, [this] { whenDestroyed(); });
    expire();
    World::get().bury(host->release(*this));
}

void Component::eachFrame() {
    stepsIdly = true;
}

float Component::now() const {
    return host->now();
}

float Component::deltaTime() const {
    return host->deltaTime();
}

TaskHandle Component::after(float seconds, std::function<void()> action) {
    return startTask(callAfter(seconds, std::move(action)));
}

void Component::create() {
    if (destroyBegun || std::exchange(createDone, true))
        return;
    guarded(*host, [this] { whenCreated(); });
    refreshRunning();
}

void Component::refreshRunning() {
    const bool running = createDone && !destroyBegun && switchedOn && host->isActiveInTree();
    if (running == announcedOn)
        return;
    // Recorded before the hooks run, so one that calls `setEnabled` is compared with the new
    // state.
    announcedOn = running;
    if (!running) {
        guarded(*host, [this] { whenDisabled(); });
        return;
    }
    enabledInFrame = Time::frame();
    if (!startDone)
        World::get().awaitStart(*this);
    guarded(*host, [this] { whenEnabled(); });
}
