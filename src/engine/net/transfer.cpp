#include "engine/net/transfer.h"

#include <fmt/core.h>

#include <algorithm>

void Transfer::succeed(std::string answer) {
    bytes = std::move(answer);
    done = true;
}

void Transfer::fail(std::string_view reason) {
    error = fmt::format("Cannot download {}: {}", address, reason);
    // The address may come from outside, and must not forge lines in the log.
    std::ranges::replace_if(
        error, [](unsigned char c) { return c < ' '; }, '?');
    done = true;
}

void Transfer::failAsTooLong() {
    fail(fmt::format("it is longer than {} bytes", limit));
}
