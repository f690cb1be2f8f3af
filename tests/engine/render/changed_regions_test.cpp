/*
 * Checks which areas of a kept canvas have to be painted again when the regions drawn on it
 * change. A CanvasRegions is told with remember what the canvas shows, and changedAreas compares a
 * new list with that without taking it over, so several lists can be tried against one memory. The
 * last test covers the step before, in which listRegions turns draw pieces into regions with
 * fingerprints.
 */
#include "engine/render/changed_regions.h"

#include <gmock/gmock.h>

namespace {

constexpr glm::ivec2 screen{200, 100};
constexpr Color sky{0, 0, 1, 1};

DrawRegion region(std::uint64_t fingerprint, Vec2 low, Vec2 size) {
    return {fingerprint, low, low + size};
}

/// Ten things in a row, each 10 pixels square, keyed by their number and place.
std::vector<DrawRegion> row(int moved = -1, float by = 0) {
    std::vector<DrawRegion> regions;
    for (int i = 0; i < 10; ++i) {
        // The fingerprint takes x without its fraction, so a thing has to move into another whole
        // pixel to count as changed here.
        const float x = 20.0f * static_cast<float>(i) + (i == moved ? by : 0);
        regions.push_back(
            region(static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint32_t>(x), {x, 50}, {10, 10}));
    }
    return regions;
}

} // namespace

TEST(ChangedRegions, AThingThatMovesIsPaintedAgainWhereItWasAndIs) {
    CanvasRegions canvas;
    const std::vector whole{glm::ivec4(0, 0, screen)};
    EXPECT_EQ(canvas.changedAreas(screen, sky, row()), whole) << "nothing is known of the canvas yet";
    canvas.remember(sky, row());
    EXPECT_TRUE(canvas.changedAreas(screen, sky, row()).empty());

    // Its two places overlap, and become one area, with a pixel around for rounding.
    EXPECT_THAT(canvas.changedAreas(screen, sky, row(3, 4.5f)),
                testing::ElementsAre(glm::ivec4(59, 49, 17, 12)));
    // Apart, they stay two.
    EXPECT_THAT(canvas.changedAreas(screen, sky, row(3, 0.5f + 80)),
                testing::UnorderedElementsAre(glm::ivec4(59, 49, 12, 12), glm::ivec4(139, 49, 13, 12)));
    EXPECT_EQ(canvas.changedAreas(screen, {1, 1, 1, 1}, row()), whole) << "another background";
    canvas.forget();
    EXPECT_EQ(canvas.changedAreas(screen, sky, row()), whole);
}

TEST(ChangedRegions, ManyChangesAreJoinedAndMostOfTheScreenIsPaintedWhole) {
    // A grid of squares, 20 pixels apart, that all change at once.
    const auto grid = [](std::uint64_t look, int columns, int rows, float side) {
        std::vector<DrawRegion> regions;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                regions.push_back(region(look << 32 | static_cast<std::uint64_t>(y * columns + x),
                                         Vec2(x, y) * 20.0f, Vec2(side)));
        return regions;
    };
    struct Case {
        int columns, rows;
        float side;
        bool whole;
        const char* what;
    };
    // A changed square counts for its old and its new place: 110 squares make 220, past 200, while
    // 70 make 140 but still leave 70 areas once the equal places are joined. The 50 squares of
    // side 16 grow to 18 and would cover about 16,000 of the 20,000 pixels.
    for (const Case& test : {Case{8, 3, 4, false, "joined into 16 areas, the nearest first"},
                             Case{10, 5, 16, true, "they would cover most of it"},
                             Case{10, 7, 4, true, "more than 64 once those that overlap are joined"},
                             Case{10, 11, 4, true, "more than 200"}}) {
        CanvasRegions canvas;
        canvas.remember(sky, grid(1, test.columns, test.rows, test.side));
        const std::vector<glm::ivec4> areas =
            canvas.changedAreas(screen, sky, grid(2, test.columns, test.rows, test.side));
        if (test.whole) {
            EXPECT_THAT(areas, testing::ElementsAre(glm::ivec4(0, 0, screen))) << test.what;
            continue;
        }
        EXPECT_EQ(areas.size(), 16u) << test.what;
        int area = 0;
        for (const glm::ivec4& box : areas)
            area += box.z * box.w;
        // Joining squares that lie far apart would take in much of the screen between them, so a
        // small total shows that near ones were joined.
        EXPECT_LT(area, screen.x * screen.y / 4) << test.what;
    }
}

TEST(ChangedRegions, ARegionIsKnownByItsMeshAndTheThingBelowItNotByHowThatLooks) {
    // Three meshes in the order of drawing, each with a piece; the second has an owner, and the third
    // lies on it.
    const auto regionsOf = [](std::uint64_t secondLooks, bool swapped) {
        std::vector<DrawPiece> pieces(3);
        for (int i = 0; i < 3; ++i) {
            pieces[i].mesh = i;
            pieces[i].fingerprint = 100 + static_cast<std::uint64_t>(i);
            pieces[i].batch = {nullptr, 0, 0, 3};
        }
        pieces[1].fingerprint = secondLooks;
        pieces[1].owner = 7;
        // The swap moves whole pieces, mesh and owner included, so the third now lies on what was
        // the first.
        if (swapped)
            std::swap(pieces[0], pieces[1]);
        std::vector<DrawRegion> regions;
        listRegions(pieces, regions);
        std::vector<std::uint64_t> keys;
        for (const DrawRegion& region : regions)
            keys.push_back(region.fingerprint);
        return keys;
    };
    const std::vector<std::uint64_t> before = regionsOf(1, false), changed = regionsOf(2, false),
                                     swapped = regionsOf(1, true);
    EXPECT_EQ(before[0], changed[0]);
    EXPECT_NE(before[1], changed[1]);
    // The second piece has a new fingerprint but the same owner, and the owner is what the third's
    // key takes from it.
    EXPECT_EQ(before[2], changed[2]) << "what lies on a thing keeps its key when the thing changes";
    EXPECT_NE(before[2], swapped[2]) << "but not when another thing lies below it";
}
