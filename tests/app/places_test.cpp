#include "engine/base/resources.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "support/stage.h"

#include <algorithm>

namespace {

/// No place is painted in anything near the camera's magenta.
bool showsBackground(Pixel pixel) {
    return pixel.r > 220 && pixel.g < 70 && pixel.b > 220;
}

TEST(Places, FillTheWidestScreenAndKeepMovingUnderACard) {
    Headless::get().resize(1792, 768);
    build(R"({position: [0, 0, -500], components: {Camera: {background: "#ff00ff"}}})");
    Time::hold(true);

    std::vector<std::string> paths = Resources::list(Resources::Kind::objectTemplate);
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with("places/"); });
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Ref<Object> place = Templates::create(path);
        runFrames(2);
        const Image before = Renderer::snapshot();
        runFor(1);
        const Image after = Renderer::snapshot();

        EXPECT_EQ(std::ranges::count_if(after.pixels(), showsBackground), 0) << path;
        EXPECT_FALSE(std::ranges::equal(before.pixels(), after.pixels())) << path;
        place->destroy();
    }
}

} // namespace
