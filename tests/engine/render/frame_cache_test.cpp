#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/stage.h"

namespace {

constexpr int side = 32;

/// Squares of an atlas, pixel for pixel and side by side. Some lie inside a frame, some across two.
void drawSamples(DrawList& list, const Texture& atlas, int step) {
    const Vec2 share = Vec2(side) / atlas.size();
    int count = 0;
    for (int y = 0; y + side <= atlas.height(); y += step) {
        for (int x = 0; x + side <= atlas.width(); x += step, ++count) {
            const Vec2 place = Vec2(count % 32, count / 32 % 24) * Vec2(side);
            const Vec2 corner = Vec2(x, y) / atlas.size();
            list.addRect({place.x, place.y, side, side}, {&atlas}, {corner.x, corner.y, share.x, share.y});
        }
    }
}

Image pictureOf(const Texture& atlas) {
    const Overlay samples([&](DrawList& list) { drawSamples(list, atlas, 97); });
    return Renderer::snapshot();
}

int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel p = a.pixels()[i], q = b.pixels()[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

TEST(FrameCache, ShowsWhatTheAtlasHoldsAlsoAfterItsPagesOverflowAndAreTidied) {
    for (const char* name : {"props", "interface", "cast", "friends", "backdrop-forest", "props"}) {
        const auto atlas = Texture::load(name);
        ASSERT_TRUE(atlas && atlas->frames()) << name;
        EXPECT_LE(largestDifference(pictureOf(*atlas), pictureOf(*Texture::fromImage(atlas->image()))), 2)
            << name;
        for (int picture = 0; picture < 50; ++picture)
            Renderer::compose();
    }
}

TEST(FrameCache, DrawsFramesOfSeveralAtlasesInOneCall) {
    const auto props = Texture::load("props"), cast = Texture::load("cast");
    const Overlay mixed([&](DrawList& list) {
        for (const auto& atlas : {props, cast, props, cast})
            list.addRect({0, 0, side, side}, {atlas.get()}, {0.002f, 0.99f, 0.002f, 0.002f});
    });
    EXPECT_EQ(Renderer::compose().batches().size(), 1u);
}

} // namespace
