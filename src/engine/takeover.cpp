#include "engine/takeover.h"

#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"

#include <deque>

namespace {

std::deque<std::unique_ptr<Takeover>>& waiting() {
    // Never freed: a film cut short by the end of the program must not outlive the sound device.
    static auto& queue = *new std::deque<std::unique_ptr<Takeover>>;
    return queue;
}

const Resets::Entry dropTakeovers(Resets::Stage::engine, [] {
    while (!waiting().empty()) {
        const auto over = std::move(waiting().front()); // Its destructor may begin another.
        waiting().pop_front();
    }
});

void advanceRealTimeOnly(double seconds) {
    const float scale = Time::scale();
    Time::setScale(0);
    Time::advance(seconds);
    Time::setScale(scale);
}

bool goesOn(Takeover& takeover, float seconds) {
    try {
        return takeover.step(seconds);
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return false;
    }
}

} // namespace

void Takeover::begin(std::unique_ptr<Takeover> takeover) {
    waiting().push_back(std::move(takeover));
}

Takeover* Takeover::current() {
    return waiting().empty() ? nullptr : waiting().front().get();
}

bool Takeover::takeFrame(double realSeconds) {
    if (!current())
        return false;
    advanceRealTimeOnly(realSeconds);
    if (!goesOn(*current(), static_cast<float>(realSeconds))) {
        const auto over = std::move(waiting().front()); // Its destructor may begin another.
        waiting().pop_front();
    }
    return true;
}
