#include "app/content.h"
#include "engine/base/log.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// An error that no `LogCapture` expects fails the test. Set VERBOSE to see the other lines.
void failOnErrors(Log::Level level, std::string_view line) {
    if (level == Log::Level::error)
        ADD_FAILURE() << "logged error: " << line;
    else if (std::getenv("VERBOSE"))
        fmt::print("{}\n", line);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Log::setSink(failOnErrors);
    Content::mount();
    const ScratchFolder scratch;
    return RUN_ALL_TESTS();
}
