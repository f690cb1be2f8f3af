/*
 * Starts tasks on an object and moves the frames on by hand, checking after each stretch how far
 * the coroutines have come. The owner's probe starts them, and the shared count records which
 * waits have ended. Between them the tests cover held time, stopping, failures and a stalled
 * frame.
 */
#include "engine/base/time.h"
#include "engine/frame.h"
#include "engine/scene/probe.h"
#include "support/stage.h"

namespace {

struct TaskTest : testing::Test {
    Task countAfter(float seconds) {
        co_await Wait::seconds(seconds);
        ++count;
    }

    Ref<Probe> owner = Object::create("owner")->add<Probe>();
    int count = 0;
};

TEST_F(TaskTest, RunsToItsFirstWaitThenWaitsOnItsObjectsClock) {
    const auto script = [this]() -> Task {
        ++count;
        co_await countAfter(0.5f);
        co_await Wait::until([this] { return count == 10; });
        co_await Wait::endOfFrame();
        ++count;
    };
    const TaskHandle task = owner->startTask(script());
    // The half second ends on the thirtieth running frame, so the five held seconds must not count
    // towards it.
    runFrames(29);
    Time::hold(true);
    runFor(5);
    Time::hold(false);
    EXPECT_EQ(count, 1);
    runFrames();
    EXPECT_EQ(count, 2);
    runFor(1);
    count = 10;
    runFrames();
    EXPECT_EQ(count, 11);
    EXPECT_FALSE(task.isRunning());
}

TEST_F(TaskTest, EndsWhenStoppedOrWithItsOwnerEvenFromInside) {
    const auto script = [this]() -> Task {
        co_await Wait::nextFrame();
        // The script destroys its own owner while it runs, so nothing after this may reach the
        // count.
        owner->object().destroy();
        co_await countAfter(0);
    };
    owner->startTask(countAfter(0)).stop();
    owner->startTask(script());
    owner->startTask(countAfter(0));
    runFor(1);
    EXPECT_EQ(count, 0);
}

TEST_F(TaskTest, AFailureInsideAnAwaitedTaskIsLoggedOnce) {
    const LogCapture log;
    const auto failing = []() -> Task {
        co_await Wait::nextFrame();
        throw std::runtime_error("broken");
    };
    const auto script = [&]() -> Task {
        co_await failing();
        ++count;
    };
    owner->startTask(script());
    runFor(1);
    EXPECT_THAT(log.lines, testing::ElementsAre("owner: broken"));
    EXPECT_EQ(count, 0);
}

TEST_F(TaskTest, AStallAndTheTimeScaleChangeGameTimeButNotRealTime) {
    owner->startTask(countAfter(1));
    // One frame of 30 seconds moves game time by no more than longestFrame, while real time
    // reaches 30 + 2 = 32.
    Frame::run(30);
    Time::setScale(0);
    runFor(2);
    EXPECT_EQ(count, 0);
    EXPECT_FLOAT_EQ(Time::now(), Time::longestFrame);
    EXPECT_NEAR(Time::real(), 32, 1e-3);
}

} // namespace
