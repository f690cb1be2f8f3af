#pragma once

#include <unistd.h>

/// Ends the process when the test is not over within `seconds`, as when it would otherwise wait for
/// ever on a pipe that nobody writes into. The limit ends with this, so that the tests that run after
/// it in the same process are left alone.
class TimeLimit {
public:
    explicit TimeLimit(unsigned seconds) { alarm(seconds); }
    ~TimeLimit() { alarm(0); }
    TimeLimit(const TimeLimit&) = delete;
};
