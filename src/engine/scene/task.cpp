#include "engine/scene/task.h"

#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

#include <vector>

/// A started task with the place where it waits, which may be inside a task that it awaits.
struct RunningTask {
    RunningTask(Component& owner, Task task) : owner(owner), task(std::move(task)) {
        this->task.handle.promise().running = this;
        waiting = this->task.handle;
    }

    bool hasEnded() const { return stopped || !owner || task.handle.done(); }

    void suspend(Task::Handle at, const Wait& newWait) {
        waiting = at;
        wait = newWait;
        waitingSince = Time::frame();
        dueTime = owner ? owner->now() + wait.duration : 0;
    }

    bool isDue(bool endOfFrame) const {
        if (hasEnded() || owner->object().isHeld() || wait.atEndOfFrame != endOfFrame)
            return false;
        if (endOfFrame)
            return true;
        // Frame times that add up to the wait may fall a rounding error short of it.
        constexpr float tolerance = 1e-4f;
        return waitingSince < Time::frame() && owner->now() >= dueTime - tolerance &&
               (!wait.condition || wait.condition());
    }

    void resume() {
        waiting.resume();
        if (task.handle.done())
            task.await_resume();
    }

    Ref<Component> owner;
    Task task;
    Task::Handle waiting;
    Wait wait;
    int waitingSince = 0;
    float dueTime = 0;
    bool stopped = false;
};

namespace {

/// Never freed: at exit, the owners that the tasks' locals may refer to are not freed either.
std::vector<std::shared_ptr<RunningTask>>& runningTasks() {
    static auto& tasks = *new std::vector<std::shared_ptr<RunningTask>>;
    return tasks;
}

/// Every owner has gone with the world by then, so no task is left to run.
const Resets::Entry forgetTasks(Resets::Stage::engine, [] { runningTasks().clear(); });

void resumeAll(bool endOfFrame) {
    // By index, since a task may start others; those wait for the next pass.
    for (std::size_t i = 0, count = runningTasks().size(); i < count; ++i) {
        RunningTask& task = *runningTasks()[i];
        if (!task.owner)
            continue;
        const bool succeeded = guarded(task.owner->object(), [&] {
            if (task.isDue(endOfFrame))
                task.resume();
        });
        task.stopped |= !succeeded;
    }
}

} // namespace

Task::~Task() {
    if (handle)
        handle.destroy();
}

Task::Handle Task::await_suspend(Handle caller) {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = caller;
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

Wait Wait::seconds(float seconds) {
    Wait wait;
    wait.duration = seconds;
    return wait;
}

Wait Wait::nextFrame() {
    return {};
}

Wait Wait::endOfFrame() {
    Wait wait;
    wait.atEndOfFrame = true;
    return wait;
}

Wait Wait::until(std::function<bool()> condition) {
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

void Wait::await_suspend(Task::Handle waiting) {
    waiting.promise().running->suspend(waiting, *this);
}

bool TaskHandle::isRunning() const {
    const auto running = task.lock();
    return running && !running->hasEnded();
}

void TaskHandle::stop() {
    if (const auto running = task.lock())
        running->stopped = true;
}

TaskHandle Tasks::start(Component& owner, Task task) {
    if (owner.isDestroyed())
        return {};
    const auto running = std::make_shared<RunningTask>(owner, std::move(task));
    runningTasks().push_back(running);
    guarded(owner.object(), [&] { running->resume(); });
    return TaskHandle(running);
}

void Tasks::stopAll(const Component& owner) {
    for (const auto& task : runningTasks())
        if (task->owner.get() == &owner)
            task->stopped = true;
}

void Tasks::resumeDue() {
    resumeAll(false);
}

void Tasks::resumeAtEndOfFrame() {
    resumeAll(true);
}

void Tasks::sweep() {
    std::erase_if(runningTasks(), [](const auto& task) { return task->hasEnded(); });
}
