#include "app/content.h"
#include "engine/base/resources.h"
#include "fuzz/targets.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

// A seed whose name starts with "bad-" must be refused, and any other accepted.
TEST(Fuzz, SeedsStillReachTheirTargets) {
    const fs::path seeds = fs::canonical(Content::folder()).parent_path() / "tests/fuzz/seeds";
    for (const auto& [name, target] : fuzzTargets()) {
        EXPECT_FALSE(fs::is_empty(seeds / name));
        for (const fs::path& seed : fs::directory_iterator(seeds / name))
            EXPECT_EQ(target(Resources::readFile(seed).value()),
                      !seed.filename().string().starts_with("bad-"))
                << seed;
    }
}
