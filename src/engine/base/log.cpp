#include "engine/base/log.h"

#include <utility>

namespace Log {
namespace {

void writeToStandardError(Level level, std::string_view line) {
    if (level == Level::debug)
        return;
    const char* label = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", label, line);
}

Sink& currentSink() {
    static Sink sink = writeToStandardError;
    return sink;
}

int errors = 0;

} // namespace

Sink setSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void write(Level level, std::string_view line) {
    if (level == Level::error)
        ++errors;
    currentSink()(level, line);
}

int errorCount() {
    return errors;
}

} // namespace Log
