#include "engine/base/errands.h"

#include "engine/base/resets.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace Errands {
namespace {

/// Every thread shares one heap. The C library would give each thread that allocates a heap of its
/// own, which keeps what is freed into it: the errands' thread would keep the 20 MB of a film's
/// decoder for good, and the software renderer's threads theirs. It must be set before any thread
/// allocates, so it is set as the program starts.
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;

/// An errand that waits for the errands would wait for itself; those sent before it have run.
thread_local bool isErrandsThread = false;

} // namespace

/// The thread and what it has to do. A forked process has no such thread, so it starts one of its
/// own; the parent's, whose lock may have been held at the fork, is left alone.
struct Worker {
    Worker() : owner(getpid()), thread([this] { serve(); }) { thread.detach(); }

    void serve() {
        isErrandsThread = true;
        std::unique_lock lock(guard);
        while (true) {
            wake.wait(lock, [this] { return !queue.empty(); });
            const std::shared_ptr<Job> job = queue.front();
            lock.unlock();
            job->run();
            lock.lock();
            queue.pop_front();
            ranOne.notify_all();
        }
    }

    /// At the program's end: what waits and only the game could have used is dropped.
    void dropWhatTheEndNeedsNot() {
        const std::lock_guard lock(guard);
        if (queue.size() > 1)
            std::erase_if(queue, [running = queue.front()](const std::shared_ptr<Job>& job) {
                return job != running && !job->outlivesTheGame();
            });
    }

    const pid_t owner;
    std::mutex guard;
    std::condition_variable wake, ranOne;
    std::deque<std::shared_ptr<Job>> queue; ///< The one at the front is running.
    /// Sent and not yet tidied away: run or not, their lines may still be unwritten.
    std::vector<std::shared_ptr<Job>> kept;
    std::thread thread;
};

namespace {

Worker* current = nullptr;

/// What was sent must have run before what it may read is reset, and its files are in the folder of
/// the run that sent it.
const Resets::Entry finishErrands(Resets::Stage::errands, finishAll);

void finishAtExit() {
    if (current && current->owner == getpid() && !isErrandsThread)
        current->dropWhatTheEndNeedsNot();
    finishAll();
}

Worker& worker() {
    if (!current || current->owner != getpid()) {
        // Never freed: the thread serves until the process ends. Before it does, what is left
        // to write is written.
        current = new Worker;
        static const bool finishesAtExit = std::atexit(finishAtExit) == 0;
        (void)finishesAtExit;
    }
    return *current;
}

class Posted : public Job {
public:
    explicit Posted(std::function<void()> task) : task(std::move(task)) {}

private:
    bool outlivesTheGame() const override { return true; }

    void work() override {
        try {
            task();
        } catch (const std::exception& failure) {
            Log::warning("{}", failure.what());
        }
    }

    std::function<void()> task;
};

} // namespace

void Job::run() {
    Log::Hold hold;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    held = std::move(hold.lines);
    const std::lock_guard lock(worker().guard);
    done = true;
}

void Job::await() {
    Worker& errands = worker();
    std::unique_lock lock(errands.guard);
    errands.ranOne.wait(lock, [this] { return done; });
    lock.unlock();
    Log::writeHeld(held);
}

bool Job::isDone() const {
    const std::lock_guard lock(worker().guard);
    return done;
}

void Job::rethrow() const {
    if (failure)
        std::rethrow_exception(failure);
}

void send(std::shared_ptr<Job> job) {
    Worker& errands = worker();
    const std::lock_guard lock(errands.guard);
    errands.kept.push_back(job);
    errands.queue.push_back(std::move(job));
    errands.wake.notify_one();
}

void start() {
    worker();
}

void post(std::function<void()> work) {
    send(std::make_shared<Posted>(std::move(work)));
}

void tidy() {
    if (!current || current->owner != getpid() || isErrandsThread)
        return;
    std::vector<std::shared_ptr<Job>> finished;
    {
        const std::lock_guard lock(current->guard);
        // Taken ones have written their lines; the others' would otherwise be lost.
        std::erase_if(current->kept, [&](std::shared_ptr<Job>& job) {
            if (!job->done || job.use_count() > 1)
                return false;
            finished.push_back(std::move(job));
            return true;
        });
    }
    for (const auto& job : finished)
        Log::writeHeld(job->held);
}

void keepPace(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds leeway(2); // For the jitter of real frames.
    static Clock::time_point lastFrame;
    const auto due = lastFrame +
                     std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds)) -
                     leeway;
    if (current && current->owner == getpid() && !isErrandsThread && Clock::now() < due) {
        std::unique_lock lock(current->guard);
        current->ranOne.wait_until(lock, due, [] { return current->queue.empty(); });
    }
    lastFrame = Clock::now();
}

void finishAll() {
    if (!current || current->owner != getpid() || isErrandsThread)
        return;
    {
        std::unique_lock lock(current->guard);
        current->ranOne.wait(lock, [] { return current->queue.empty(); });
    }
    tidy();
}

} // namespace Errands
