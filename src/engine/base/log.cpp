/*
 * Passes each line to one replaceable sink, unless a `Hold` on the calling thread takes it.
 * `writeHeld` sends held lines through `write` again, so an error is counted when it is written,
 * not when it is held.
 */
#include "engine/base/log.h"

#include "engine/base/resets.h"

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
    // Made at first use, so a line logged while other static objects are being set up already
    // finds a sink.
    static Sink sink = writeToStandardError;
    return sink;
}

int errors = 0;
thread_local Hold* holding = nullptr;

/// The sink stays: it is the program's choice, not state that a run leaves.
const Resets::Entry forgetErrors(Resets::Stage::engine, [] { errors = 0; });

} // namespace

Sink setSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

void write(Level level, std::string_view line) {
    if (holding) {
        holding->lines.emplace_back(level, line);
        return;
    }
    if (level == Level::error)
        ++errors;
    currentSink()(level, line);
}

int errorCount() {
    return errors;
}

Hold::Hold() {
    // Holds do not nest: the end of an inner one ends the outer one's too.
    holding = this;
}

Hold::~Hold() {
    holding = nullptr;
}

void writeHeld(std::vector<std::pair<Level, std::string>>& lines) {
    // The list is emptied before the first line goes out, so a second call writes nothing twice.
    for (const auto& [level, line] : std::exchange(lines, {}))
        write(level, line);
}

} // namespace Log
