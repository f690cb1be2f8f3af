#pragma once

#include "engine/base/log.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// Work that would stall a frame, such as waiting until a file is on the disk or decoding the first
/// picture of a film, done on a thread of its own while the game goes on. Errands run one at a
/// time, in the order in which they were sent. What an errand logs is held and written on the
/// game's thread. An errand must leave the scene, and all else that the game's thread changes,
/// alone.
namespace Errands {

class Job {
public:
    virtual ~Job() = default;

    /// On the errands' thread.
    void run();
    /// Until it has run. Then it writes what the errand logged, unless that has been done.
    void await();
    bool isDone() const;
    /// Rethrows what the errand threw.
    void rethrow() const;

protected:
    virtual void work() = 0;
    /// Whether the work still matters once the program ends, as a write does; a result that the
    /// game would have taken does not, and is not waited for then.
    virtual bool outlivesTheGame() const { return false; }

private:
    friend void tidy();
    friend struct Worker;

    bool done = false; ///< Guarded by the errands' lock.
    std::exception_ptr failure;
    std::vector<std::pair<Log::Level, std::string>> held;
};

/// Queues the job, and keeps it until it has run and what it logged is written.
void send(std::shared_ptr<Job> job);

/// What the program's end does with an errand that has not run: a result for the game is dropped, a
/// change to the stored files is made.
enum class AtTheEnd { dropped, finished };

/// An errand whose result the game takes.
template <class Result>
class Errand {
public:
    Errand() = default;

    /// Waits until the errand has run, and gives its result or throws what it threw.
    Result take() const {
        job->await();
        job->rethrow();
        return std::move(*job->result);
    }
    bool isDone() const { return job->isDone(); }
    explicit operator bool() const { return job != nullptr; }

    template <class Work>
    friend Errand<std::invoke_result_t<Work>> send(Work work, AtTheEnd atTheEnd);

private:
    struct ResultJob : Job {
        ResultJob(std::function<Result()> task, AtTheEnd atTheEnd)
            : task(std::move(task)), atTheEnd(atTheEnd) {}
        void work() override { result.emplace(task()); }
        bool outlivesTheGame() const override { return atTheEnd == AtTheEnd::finished; }
        std::function<Result()> task;
        AtTheEnd atTheEnd;
        std::optional<Result> result;
    };

    std::shared_ptr<ResultJob> job;
};

/// Sends work that gives a result.
template <class Work>
Errand<std::invoke_result_t<Work>> send(Work work, AtTheEnd atTheEnd = AtTheEnd::dropped) {
    using Result = std::invoke_result_t<Work>;
    Errand<Result> errand;
    errand.job = std::make_shared<typename Errand<Result>::ResultJob>(std::move(work), atTheEnd);
    send(errand.job);
    return errand;
}

/// Starts the errands' thread unless it runs, which the first errand would otherwise do in the
/// middle of a frame of play. Once a frame.
void start();

/// Sends work whose end nobody waits for, and which the program's end waits for. What it throws is
/// logged as a warning.
void post(std::function<void()> work);

/// Writes what has been logged by errands that have run and that nobody is going to take any more.
/// Once a frame.
void tidy();
/// A scripted clock runs far ahead of the wall clock, and a game that goes on beside an errand would
/// find it undone for many more frames than a real one does. So while errands are under way a frame
/// lasts as long as it claims to. A real frame has done so already. Once a frame.
void keepPace(double realSeconds);
/// Waits until every errand sent so far has run, and tidies. An errand that calls it goes on at once,
/// since those sent before it have run.
void finishAll();

} // namespace Errands
