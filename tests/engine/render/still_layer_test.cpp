#include "engine/render/draw_list.h"

#include <gmock/gmock.h>

namespace {

/// Rectangles of one colour, in the order of drawing, with one that moves in each picture between
/// the runs that they make.
struct Picture {
    std::vector<std::vector<Rect>> runs;

    void list(DrawList& list, Vec2 screen, int picture, Stillness& stillness) const {
        list.begin(screen);
        for (const std::vector<Rect>& run : runs) {
            for (const Rect& area : run)
                list.addRect(area, {nullptr, {1, 0.5f, 0, 0.5f}});
            list.addRect({static_cast<float>(picture % 7), 0, 4, 4}, {nullptr, {0, 0, 1, 1}});
        }
        list.finish(&stillness);
    }
};

// Four corners, which save nothing, being far apart; two that overlap and save 4175 pixels; a row of
// three that meet, which saves nothing either.
const Picture runsOfThree{{
    {{0, 0, 10, 10}, {90, 0, 10, 10}, {0, 90, 10, 10}, {90, 90, 10, 10}},
    {{10, 10, 70, 70}, {15, 15, 70, 70}},
    {{0, 40, 30, 30}, {30, 40, 30, 30}, {60, 40, 30, 30}},
}};

} // namespace

TEST(StillLayer, TakesTheRunOfStillMeshesThatSavesMostOnceTheyHaveKeptStill) {
    struct Case {
        Vec2 screen;
        bool found;
    };
    // 4175 pixels saved are a quarter of a screen of 10000, but not of one of 16900.
    for (const Case& test : {Case{{100, 100}, true}, Case{{130, 130}, false}}) {
        Stillness stillness;
        DrawList list;
        for (int picture = 1; picture <= 10; ++picture) {
            runsOfThree.list(list, test.screen, picture, stillness);
            const bool hasLayer = list.layer().key != 0;
            ASSERT_EQ(hasLayer, test.found && picture == 10) << "picture " << picture;
        }
        if (!test.found)
            continue;
        EXPECT_EQ(list.layer().low, glm::ivec2(10, 10));
        EXPECT_EQ(list.layer().high, glm::ivec2(85, 85));
        EXPECT_EQ(list.layer().batches.size(), 1u);
        EXPECT_EQ(std::ranges::count_if(list.batches(), &DrawBatch::showsLayer), 1);
        EXPECT_EQ(list.regions().size(), 4u + 1 + 3 + 3) << "the layer's region stands in for its meshes'";
    }
}

TEST(StillLayer, LastsWhileItsMeshesKeepStillAndChangesItsKeyWithThem) {
    Stillness stillness;
    DrawList list;
    Picture picture = runsOfThree;
    for (int i = 1; i <= 10; ++i)
        picture.list(list, {100, 100}, i, stillness);
    const std::uint64_t key = list.layer().key;
    ASSERT_NE(key, 0u);
    picture.list(list, {100, 100}, 11, stillness);
    EXPECT_EQ(list.layer().key, key);

    // One of its two moves: what is left of the run is a single mesh, which saves nothing.
    picture.runs[1][1].x += 1;
    picture.list(list, {100, 100}, 12, stillness);
    EXPECT_EQ(list.layer().key, 0u);
    for (int i = 13; i <= 21; ++i)
        picture.list(list, {100, 100}, i, stillness);
    EXPECT_NE(list.layer().key, 0u);
    EXPECT_NE(list.layer().key, key);
}
