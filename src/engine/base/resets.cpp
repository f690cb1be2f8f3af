#include "engine/base/resets.h"

#include <utility>
#include <vector>

namespace Resets {
namespace {

/// Made on first use, since entries are made as the program starts, in no set order.
std::vector<std::pair<Stage, std::function<void()>>>& entries() {
    static std::vector<std::pair<Stage, std::function<void()>>> all;
    return all;
}

} // namespace

Entry::Entry(Stage stage, std::function<void()> reset) {
    entries().emplace_back(stage, std::move(reset));
}

void runAll() {
    for (const Stage stage : {Stage::errands, Stage::scene, Stage::game, Stage::engine, Stage::platform})
        for (const auto& [entryStage, reset] : entries())
            if (entryStage == stage)
                reset();
}

} // namespace Resets
