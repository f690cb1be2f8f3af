#include "app/content.h"
#include "engine/base/log.h"
#include "engine/base/resets.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

/// An error that no `LogCapture` expects fails the test. Set VERBOSE to see the other lines.
void failOnErrors(Log::Level level, std::string_view line) {
    if (level == Log::Level::error)
        ADD_FAILURE() << "logged error: " << line;
    else if (std::getenv("VERBOSE"))
        fmt::print("{}\n", line);
}

/// Each test starts as the program does, in an empty folder of its own, whether ctest runs it
/// alone or the whole program runs in one process, in any order.
class FreshStart : public testing::EmptyTestEventListener {
public:
    ~FreshStart() override {
        // A child that a test forks may end by `exit`, which gets here too: the folder is the test's.
        if (getpid() != owner) {
            static const ScratchFolder* const kept = scratch.release(); // Held, so that it is no leak.
            (void)kept;
        }
    }

private:
    void OnTestStart(const testing::TestInfo&) override {
        scratch = std::make_unique<ScratchFolder>();
        Content::mount();
    }

    /// Runs before the result is printed, so that what the resets log still counts for the test.
    void OnTestEnd(const testing::TestInfo&) override {
        alarm(0);
        Resets::runAll();
        scratch.reset();
    }

    std::unique_ptr<ScratchFolder> scratch;
    const pid_t owner = getpid();
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Log::setSink(failOnErrors);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
