#include "behaviours/motion/scrolling_scenery.h"
#include "engine/base/resources.h"
#include "engine/base/time.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "support/stage.h"

#include <algorithm>

namespace {

/// The widest screen played: 2560 by 1080 pixels shows 1820 by 768 units.
constexpr int widestWidth = 2560;
constexpr int widestHeight = 1080;
/// How far in from each side a layer that was drawn for a screen 1792 units wide ends, in pixels.
constexpr int narrowerMargin = (widestWidth - 1792 * widestHeight / 768) / 2;

/// No place is painted in anything near the camera's magenta.
bool showsBackground(Pixel pixel) {
    return pixel.r > 220 && pixel.g < 70 && pixel.b > 220;
}

/// The rows that a layer covers from one side of a 1792-unit screen to the other but leaves bare at
/// the side edges of the widest one.
int rowsBareAtTheSides(const Image& image) {
    int bare = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto covered = [&](int from, int to) {
            for (int x = from; x < to; ++x)
                if (showsBackground(image.at(x, y)))
                    return false;
            return true;
        };
        const int width = image.width();
        if (covered(narrowerMargin, width - narrowerMargin) &&
            !(covered(0, narrowerMargin) && covered(width - narrowerMargin, width)))
            ++bare;
    }
    return bare;
}

/// The rows that a layer covers from one side of the screen to the other.
int rowsCovered(const Image& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool whole = true;
        for (int x = 0; x < image.width() && whole; ++x)
            whole = !showsBackground(image.at(x, y));
        covered += whole;
    }
    return covered;
}

std::vector<std::string> places() {
    std::vector<std::string> paths = Resources::list(Resources::Kind::objectTemplate);
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with("places/"); });
    return paths;
}

TEST(Places, FillTheWidestScreenAndKeepMovingUnderACard) {
    Headless::get().resize(widestWidth, widestHeight);
    build(R"({position: [0, 0, -500], components: {Camera: {background: "#ff00ff"}}})");
    Time::hold(true);

    const std::vector<std::string> paths = places();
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

// A far layer that ends short of the side edges shows the sky behind it, so each layer is drawn alone:
// whatever band of it crosses the screen must reach both of its sides. A hill's or a slope's outline that
// falls across the last pixels leaves a few rows bare; a layer too narrow leaves a band as tall as itself.
TEST(Places, EveryLayerThatCrossesTheScreenReachesBothSides) {
    Headless::get().resize(widestWidth, widestHeight);
    build(R"({position: [0, 0, -500], components: {Camera: {background: "#ff00ff"}}})");
    Time::hold(true);

    for (const std::string& path : places()) {
        const Ref<Object> place = Templates::create(path);
        const std::vector<Ref<Object>> layers = place->children();
        for (const Ref<Object>& layer : layers) {
            for (const Ref<Object>& other : layers)
                other->setActive(other == layer);
            runFrames(1);
            EXPECT_LE(rowsBareAtTheSides(Renderer::snapshot()), narrowerMargin)
                << path << " " << layer->name();
        }
        place->destroy();
    }
}

// Scrolled, a layer and its mirrored copy one period further on take turns: wherever they stand, they
// cover as much of the screen as the layer does at rest, and reach both sides.
TEST(Places, EveryLayerFillsTheWidestScreenWhileItScrolls) {
    Headless::get().resize(widestWidth, widestHeight);
    build(R"({position: [0, 0, -500], components: {Camera: {background: "#ff00ff"}}})");

    for (const std::string& path : places()) {
        const Ref<Object> bare = Templates::create(path);
        std::vector<std::string> names;
        for (const Ref<Object>& layer : bare->children())
            names.push_back(layer->name());
        bare->destroy();

        for (const std::string& name : names) {
            // One period a second, looked at in steps that fall at other points of it each time.
            const Ref<Object> level = build(fmt::format(
                "{{hold: ignores, components: {{ScrollingScenery: {{speed: 1890, layers: [{{name: {}}}]}}}}, "
                "children: [{{template: {}}}]}}",
                name, path));
            for (const Ref<Object>& layer : level->children().front()->children())
                layer->setActive(layer->name() == name);
            runFrames(1);
            const int atRest = rowsCovered(Renderer::snapshot());
            if (atRest == 0) { // Loose pieces, which cross the screen nowhere.
                level->destroy();
                continue;
            }
            level->get<ScrollingScenery>()->start();
            for (int step = 0; step < 9; ++step) {
                runFor(0.23);
                const Image image = Renderer::snapshot();
                EXPECT_GE(rowsCovered(image), atRest - narrowerMargin)
                    << path << " " << name << " step " << step;
                EXPECT_LE(rowsBareAtTheSides(image), narrowerMargin)
                    << path << " " << name << " step " << step;
            }
            level->destroy();
        }
    }
}

} // namespace
