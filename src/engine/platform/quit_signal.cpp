#include "engine/platform/quit_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace QuitSignal {
namespace {

std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
int wakeWatch = -1; ///< The end of a pipe that the handler writes a byte into.

void onSignal(int) {
    const int formerError = errno;
    signalled = true;
    [[maybe_unused]] const ssize_t written = ::write(wakeWatch, "!", 1);
    errno = formerError;
}

/// Ends the process once the grace after the first signal has passed, unless it ended by itself.
void watch(int woken) {
    char byte = 0;
    while (::read(woken, &byte, 1) != 1) {
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(graceSeconds));
    ::_exit(0);
}

} // namespace

void install() {
    if (wakeWatch >= 0)
        return;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot prepare for the signals that end the game");
    wakeWatch = pipe[1];
    std::thread(watch, pipe[0]).detach();
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int ending : {SIGTERM, SIGINT})
        ::sigaction(ending, &action, nullptr);
}

bool received() {
    return signalled;
}

} // namespace QuitSignal
