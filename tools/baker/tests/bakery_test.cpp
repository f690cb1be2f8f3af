/*
 * Runs whole bakes on small SVG files in a temporary folder and reads the results back from the
 * written property lists, PNG textures and material files; two further tests call `shapeOf` and
 * `renderGlyphs` directly. The fixture owns the folder and the order, so a test draws its files,
 * bakes, and may change both before it bakes again. Later bakes in a test build on what the
 * earlier ones left, so its steps cannot be reordered.
 */
#include "bakery.h"
#include "glyphs.h"
#include "shape.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace baker {
namespace {

using Names = std::vector<std::string>;

// GoogleTest makes a new fixture for each test, and the destructor clears the folder, so no test
// sees another's files.
class Baker : public testing::Test {
protected:
    ~Baker() override { std::filesystem::remove_all(folder); }

    void draw(const std::string& name, const std::string& body, const std::string& viewBox = "0 0 10 10") {
        writeFile(order.art / (name + ".svg"), fmt::format("<svg viewBox='{}'>{}</svg>", viewBox, body));
    }

    // An absent atlas, frame or key gives an empty string, since pugixml lets null nodes be read;
    // the comparison in the test then fails.
    std::string value(const std::string& atlas, const std::string& frame, const std::string& key) {
        pugi::xml_document list;
        list.load_file(AtlasFiles(order.output, atlas).description.c_str());
        // In a property list a value follows its key as a sibling: here the first dict after the
        // frame's name, then the first string after the key.
        const std::string path = fmt::format("/plist/dict/dict/key[.='{}.png']/following-sibling::dict[1]"
                                             "/key[.='{}']/following-sibling::string[1]",
                                             frame, key);
        return list.select_node(path.c_str()).node().text().get();
    }

    /// Counted from the frame's top left corner.
    Pixel pixel(const std::string& atlas, const std::string& frame, int x, int y) {
        int left = 0, top = 0;
        // The text has the form {{x,y},{w,h}}, and sscanf, unlike fmt, takes both opening braces
        // literally.
        EXPECT_EQ(std::sscanf(value(atlas, frame, "textureRect").c_str(), "{{%d,%d}", &left, &top), 2);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&image, AtlasFiles(order.output, atlas).texture.c_str()));
        image.format = PNG_FORMAT_RGBA;
        Bitmap texture(int(image.width), int(image.height));
        // Writes straight into the pixels, so `Pixel` must be four bytes in the order RGBA; a
        // stride of 0 means rows without padding.
        png_image_finish_read(&image, nullptr, texture.pixels.data(), 0, nullptr);
        return texture.at(left + x, top + y);
    }

    // The process id keeps test programs that run at once apart. This must stand before `order`,
    // whose paths are built from it.
    const Path folder = testing::TempDir() + fmt::format("baker-{}", getpid());
    Order order{folder / "art", BAKER_FONT, folder / "baked", "first recipe"};
};

// The middle of the view box is (-10 + 20, -30 + 17) = (10, -13); with y turned upwards, that is
// the offset {10,13} from the SVG origin. An opacity of .2 gives alpha 51, and red stays 255
// rather than being multiplied by it.
TEST_F(Baker, FramesKeepTheirPivotAndColourAndRepeatTheirEdge) {
    const std::string pane = "<rect x='-10' y='-30' width='40' height='34' fill='#f00' opacity='.2'/>";
    draw("props/pane", pane, "-10 -30 40 34");
    draw("props/other", "<rect width='10' height='10' fill='#00f'/>");
    // The numbers of a view box may be parted by commas as well as spaces.
    draw("backdrop-hall/pane", pane, "-10,-30,40,34");
    ASSERT_EQ(bake(order).faults, Names{});

    for (const char* atlas : {"props", "backdrop-hall"}) {
        EXPECT_EQ(value(atlas, "pane", "spriteSize"), "{40,34}");
        EXPECT_EQ(value(atlas, "pane", "spriteOffset"), "{10,13}");
    }
    // The prop is stored at twice the picture's size and the backdrop at its own, while
    // `spriteSize` is the same for both.
    EXPECT_TRUE(value("props", "pane", "textureRect").ends_with("{80,68}}"));
    EXPECT_TRUE(value("backdrop-hall", "pane", "textureRect").ends_with("{40,34}}"));
    // One pixel inside, then the outermost corners of the gutter: -4 at one end, 80 + 4 - 1 = 83
    // and 68 + 4 - 1 = 71 at the other.
    for (const auto& [x, y] : {std::pair{40, 30}, {-4, -4}, {83, 71}})
        EXPECT_EQ(pixel("props", "pane", x, y), (Pixel{255, 0, 0, 51})) << x << "," << y;
    EXPECT_EQ(readFile(order.output / "materials/props.yaml"), "texture: props\n");
}

// `plain` takes two steps: its tile comes from one library file and the tile's paint from another.
// In `own` the borrowed tile must take the picture's blue paint, not the library's green.
TEST_F(Baker, PicturesBorrowFromTheLibraryButTheirOwnIdsWin) {
    draw("library/paints", "<linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient>");
    draw("library/shapes", "<rect id='tile' width='10' height='10' style=\"fill:url('#paint')\"/>");
    draw("props/plain", "<use xlink:href='#tile'/>");
    draw("props/own",
         "<linearGradient id='paint'><stop stop-color='#00f'/></linearGradient><use href='#tile'/>");
    draw("props/letter", "<text x='5' y='14' text-anchor='middle' font-family='Comfortaa' font-weight='bold' "
                         "font-size='30'>I</text>");
    ASSERT_EQ(bake(order).faults, Names{});

    EXPECT_EQ(pixel("props", "plain", 5, 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixel("props", "own", 5, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixel("props", "letter", 10, 10).a, 255);
}

TEST_F(Baker, BakesOnlyWhatAChangeTouches) {
    draw("library/shapes", "<circle id='dot' r='3'/><circle id='ring' r='4'/>");
    draw("dots/one", "<use href='#dot'/>");
    draw("rings/one", "<use href='#ring'/>");
    // One atlas for each of the two picture folders and one for each font style.
    const std::size_t all = 2 + fontStyles().size();
    EXPECT_EQ(bake(order).baked.size(), all);
    EXPECT_EQ(bake(order).baked, Names{});

    // Both atlases borrow from this file, yet only the one whose borrowed shape changed may be
    // baked.
    draw("library/shapes", "<circle id='dot' r='2'/><circle id='ring' r='4'/>");
    EXPECT_EQ(bake(order).baked, Names{"dots"});

    // The drawing stays the same, but frames are named after their files, so the atlas is out of
    // date.
    std::filesystem::rename(order.art / "rings/one.svg", order.art / "rings/two.svg");
    EXPECT_EQ(bake(order).baked, Names{"rings"});

    order.recipe = "second recipe";
    EXPECT_EQ(bake(order).baked.size(), all);

    // A removed folder leaves nothing to bake, but its old output must go.
    std::filesystem::remove_all(order.art / "dots");
    EXPECT_EQ(bake(order).baked, Names{});
    EXPECT_FALSE(exists(order.output / "materials/dots.yaml"));
}

TEST_F(Baker, FaultsNameTheirFileEveryTimeAndSpareTheOtherAtlases) {
    draw("a/unknown", "<use href='#nowhere'/>");
    draw("b/broken", "\n<g>");
    draw("c/flat", "", "0 0 10 0");
    draw("d/huge", "", "0 0 3000 10");
    // At double size each half is 2200 pixels a side: one fits into 4096, but two fit neither side
    // by side nor stacked.
    draw("e/half", "", "0 0 1100 1100");
    draw("e/other-half", "", "0 0 1100 1100");
    draw("sound/dot", "<circle r='3'/>");
    const Names expected = {"a/unknown.svg: #nowhere", "b/broken.svg:2: ", "c/flat.svg: needs a viewBox",
                            "d/huge.svg: ", "e: the pictures do not fit"};

    // An atlas with a fault must not pass for up to date in the second run.
    for (int run = 0; run < 2; ++run) {
        const Names faults = bake(order).faults;
        ASSERT_EQ(faults.size(), expected.size());
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].starts_with((order.art / expected[i]).string())) << faults[i];
    }
    EXPECT_TRUE(exists(order.output / "textures/sound.png"));

    // Ids are shared by the whole library, so a repeated one ends the bake with an exception
    // instead of joining the list of faults.
    draw("library/twice", "<g id='dot'/><g id='dot'/>");
    EXPECT_THROW(bake(order), Fault);
}

TEST(Shape, ColumnsLeaveOutTheAirBetweenTrunksButNothingNearAPaintedPixel) {
    // A wood on the right of a wider frame: crowns along the top, two trunks, and bushes along the
    // bottom, with empty air between the trunks.
    const Slot area{8, 4, 300, 300};
    Bitmap texture(320, 310);
    const auto paint = [&](int left, int top, int right, int bottom) {
        for (int y = area.y + top; y < area.y + bottom; ++y)
            for (int x = area.x + left; x < area.x + right; ++x)
                texture.at(x, y) = {40, 90, 30, 255};
    };
    // With the margin of 8, the crowns reach down to row 48 and the bushes up to row 252. The
    // columns at 0 to 32, 96 to 192 and 256 to 300 touch no trunk and leave out those 204 rows, so
    // 90000 - 172 * 204 = 54912 pixels stay covered, below the limit of 60000.
    paint(0, 0, 300, 40);
    paint(60, 40, 70, 260);
    paint(220, 40, 232, 260);
    paint(0, 260, 300, 300);
    const std::optional<Shape> shape = shapeOf(texture, area);
    ASSERT_TRUE(shape);
    int covered = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto inCover = [&](const Slot& c) {
                return x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
            };
            // Covers may not overlap, so this is 0 or 1 and `covered` counts pixels.
            const int inCovers = static_cast<int>(std::ranges::count_if(shape->covers, inCover));
            EXPECT_LE(inCovers, 1) << x << ", " << y;
            covered += inCovers;
            bool nearPaint = false;
            for (int v = std::max(y - filterMargin, area.y);
                 v <= std::min(y + filterMargin, area.y + area.height - 1); ++v)
                for (int u = std::max(x - filterMargin, area.x);
                     u <= std::min(x + filterMargin, area.x + area.width - 1); ++u)
                    nearPaint = nearPaint || texture.at(u, v).a != 0;
            if (nearPaint) {
                ASSERT_EQ(inCovers, 1) << x << ", " << y;
            }
        }
    // Whole columns would cover all of it, each reaching from the crowns to the bushes; the air
    // between the trunks is two fifths of it.
    EXPECT_LT(covered, area.width * area.height * 2 / 3);
    // A column's runs follow each other from the top.
    for (std::size_t i = 1; i < shape->covers.size(); ++i) {
        const Slot &a = shape->covers[i - 1], &b = shape->covers[i];
        // Either `a` ends before `b` starts, or both are runs of one column with at least one
        // empty row between; runs that touch should have been joined.
        EXPECT_TRUE(a.x + a.width <= b.x || (a.x == b.x && a.width == b.width && a.y + a.height < b.y));
    }
}

TEST(Glyphs, StandOnOneBaselineInEveryStyle) {
    for (const FontStyle& style : fontStyles()) {
        const std::vector<Frame> frames = renderGlyphs(BAKER_FONT, style);
        const auto foot = [&](char32_t character) {
            const auto frame =
                std::ranges::find(frames, fmt::format("font-{:04}.png", int(character)), &Frame::name);
            // The offset points from the pivot to the frame's middle, with y upwards, so half the
            // height less gives the bottom edge.
            return frames.at(frame - frames.begin()).offset.y - frame->size.y / 2;
        };
        for (const char32_t character : std::u32string_view(U"ix?.Яёїґ"))
            EXPECT_NEAR(foot(character), foot(U'I'), 2) << style.name << " " << int(character);
        // This letter has a descender, so its foot must hang clearly lower; frames merely lined up
        // by their bottom edges would fail here.
        EXPECT_LT(foot(U'р'), foot(U'I') - 10) << style.name;
    }
}

} // namespace
} // namespace baker
