#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Log {

enum class Level {
    debug,
    info,
    warning, ///< The world misbehaved (a download, a full disk) and the program copes.
    /// The program or its content is at fault, or a record store could not download its record,
    /// which the stores report so. Tests fail on these unless they expect them.
    error,
};

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends all lines to `sink` and returns the former one. The first writes to the standard error.
Sink setSink(Sink sink);
void write(Level level, std::string_view line);
/// Errors since the program started.
int errorCount();

/// While one lives, what its thread logs is kept in it rather than written, so that work on another
/// thread can leave its lines for the game's thread, which alone may call the sink.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    std::vector<std::pair<Level, std::string>> lines;
};

/// Writes the lines that a hold kept, and clears them.
void writeHeld(std::vector<std::pair<Level, std::string>>& lines);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log
