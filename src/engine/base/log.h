#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Log {

enum class Level {
    debug,
    info,
    warning, ///< The world misbehaved (a download, a full disk) and the program copes.
    error,   ///< The program or its content is at fault; tests fail on these.
};

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends all lines to `sink` and returns the former one. The first writes to the standard error.
Sink setSink(Sink sink);
void write(Level level, std::string_view line);
/// Errors since the program started.
int errorCount();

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
