#pragma once

#include <ctime>

/// Seconds of processor time that the calling thread has taken. Unlike the wall clock, a busy
/// machine does not stretch it, so a test may bound the work of a frame by it.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
