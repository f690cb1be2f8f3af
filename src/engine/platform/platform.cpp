#include "engine/platform/platform.h"

#include "engine/base/resets.h"
#include "engine/platform/headless/headless.h"

namespace {

std::unique_ptr<Platform>& installed() {
    // Never destroyed: the destructors of other statics may still ask for the platform.
    static auto& platform = *new std::unique_ptr<Platform>;
    return platform;
}

/// A test may have installed another back end, and changed the facts of this one.
const Resets::Entry backToHeadless(Resets::Stage::platform, [] { installed().reset(); });

} // namespace

Platform& Platform::current() {
    if (!installed())
        install(std::make_unique<Headless>());
    return *installed();
}

void Platform::install(std::unique_ptr<Platform> platform) {
    installed() = std::move(platform);
}
