#pragma once

#include "engine/scene/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RunningTask;

/// A coroutine that a component runs with `startTask`, and that ends with the component.
/// It can `co_await` a `Wait` or another task. Take its arguments by value, and make it a member
/// function rather than a lambda: references and captures are gone after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningTask* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Task();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct RunningTask;
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a task waits for. All but `endOfFrame` last into a later frame.
class [[nodiscard]] Wait {
public:
    /// On the clock of the task's object, so time under a hold does not count.
    static Wait seconds(float seconds);
    static Wait nextFrame();
    static Wait endOfFrame();
    /// The condition is tested once a frame.
    static Wait until(std::function<bool()> condition);

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle waiting);
    void await_resume() const {}

private:
    friend struct RunningTask;

    float duration = 0;
    bool atEndOfFrame = false;
    std::function<bool()> condition;
};

/// A started task. Dropping the handle lets the task run on.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<RunningTask> task;
};

namespace Tasks {

/// Runs the task up to its first wait.
TaskHandle start(Component& owner, Task task);
void stopAll(const Component& owner);

// The frame's side.
void resumeDue();
void resumeAtEndOfFrame();
/// Frees the tasks that have ended, while their owners are still in memory.
void sweep();

} // namespace Tasks
