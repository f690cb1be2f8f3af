/*
 * Draws small scenes on a headless screen and compares the pixels of snapshots with what the scene
 * must show. The fixture sets a blue background and squares that fill the screen, so that the
 * middle pixel tells which piece lies on top. The renderer keeps work from one picture to the
 * next, so many tests change one thing at a time and hold the picture painted in parts against one
 * painted whole. The order of calls matters there: a snapshot taken in between changes what the
 * next one can keep.
 */
#include "engine/base/random.h"
#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/stage.h"

// GoogleTest looks this up by the type of its argument, so it stands outside the anonymous
// namespace. A failed comparison then prints the four channels instead of raw bytes.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel white{255, 255, 255, 255};

// Blending and filtering round, so each channel, alpha included, may be off by 3 steps of 255.
MATCHER_P(IsAbout, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

/// A blue screen of 64 by 64 pixels, one to the scene unit.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // A camera size of 32 is half the height of its view: 64 units over 64 pixels. Tests rely
        // on this when they move things by units and count in pixels. It looks from z -100 towards
        // larger z, so a smaller z is nearer.
        Headless::get().resize(64, 64);
        build(
            R"({position: [0, 0, -100], components: {Camera: {orthographicSize: 32, background: "#0000ff"}}})");
    }

    /// A square that fills the screen, with further keys of its description.
    static Ref<MeshRenderer> square(std::string_view keys = "name: square") {
        const auto components = "components: {MeshFilter: {mesh: [-32, -32, 64, 64]}, MeshRenderer: {}}";
        // Doubled braces come out as single ones, so the keys and the components share one map.
        // The keys must not be empty, or the map would begin with a comma, which is why the
        // default is a name.
        return build(fmt::format("{{{}, {}}}", keys, components))->get<MeshRenderer>();
    }

    static Asset<Texture> row(std::vector<Pixel> pixels) {
        Image image(static_cast<int>(pixels.size()), 1);
        std::ranges::copy(pixels, image.pixels().begin());
        return Texture::fromImage(image);
    }

    // Each call paints a picture of its own, so it also counts as one more step in tests of what
    // is kept. Pixel 32 is the first one right of the middle, not the middle itself.
    static Pixel centre() { return Renderer::snapshot().at(32, 32); }

    /// Painted whole, since a change of size leaves nothing to keep.
    static Image wholePicture() {
        // Whatever was kept is gone after this, so a caller that wants the partly painted picture
        // has to take its snapshot first.
        Headless::get().resize(65, 64);
        Renderer::snapshot();
        Headless::get().resize(64, 64);
        return Renderer::snapshot();
    }

    // Alpha is not compared. The loop runs over the first image, so the second must have at least
    // as many pixels.
    static int largestDifference(const Image& a, const Image& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) {
            const Pixel p = a.pixels()[i], q = b.pixels()[i];
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
        return largest;
    }

    /// Thirty translucent squares that overlap, at a few depths.
    static std::vector<Ref<MeshRenderer>> scatteredSquares() {
        // A fixed seed gives the same scatter in each run, and the random numbers that a test
        // draws afterwards continue the same sequence. Each square is 64 * 0.4 = 25.6 pixels wide.
        Random::seed(3);
        std::vector<Ref<MeshRenderer>> pieces;
        for (int i = 0; i < 30; ++i) {
            pieces.push_back(
                square(fmt::format("position: [{}, {}, {}], scale: 0.4", Random::integer(-24, 24),
                                   Random::integer(-24, 24), Random::integer(0, 3))));
            pieces.back()->setColor({Random::real(0, 1), Random::real(0, 1), 1, Random::real(0.3f, 1)});
        }
        return pieces;
    }
};

} // namespace

TEST_F(Drawing, ATextureStandsUprightAndShowsItsBackWhenMirrored) {
    Image corners(2, 2, white);
    corners.at(0, 0) = red;
    corners.at(1, 1) = green;
    const auto picture = square();
    picture->setTexture(Texture::fromImage(corners));
    EXPECT_EQ(Renderer::snapshot().at(2, 2), red);
    EXPECT_EQ(Renderer::snapshot().at(61, 61), green);

    picture->object().rotateBy({0, 180, 0});
    // Half the height is still 32 units, now 64 pixels, so the square is 128 pixels wide and
    // leaves 64 free on either side. It covers columns 64 to 191, and the red corner, once on the
    // left, must appear at 191.
    Headless::get().resize(256, 128);
    const Image mirrored = Renderer::snapshot();
    EXPECT_EQ(mirrored.at(63, 2), blue);
    EXPECT_EQ(mirrored.at(64, 2), white);
    EXPECT_EQ(mirrored.at(191, 2), red);
}

TEST_F(Drawing, SortsByDepthThenTreeOrderUnderTheOverlays) {
    const auto near = square(R"(position: [0, 0, -1], color: "#ff0000")");
    const auto first = square(R"(color: "#00ff00")");
    const auto second = square(R"(color: "#ffffff")");
    square(R"(name: behind-the-camera, position: [0, 0, -101], color: "#000000")");
    EXPECT_EQ(centre(), red);
    near->setEnabled(false);
    EXPECT_EQ(centre(), white);
    // At equal depth the later one in the tree covers the earlier, so moving white to the front of
    // the tree puts it beneath green.
    second->object().setSiblingIndex(0);
    EXPECT_EQ(centre(), green);
    first->object().setActive(false);
    EXPECT_EQ(centre(), white);

    // Made first but with the higher order, so it has to lie on top all the same. Its y counts
    // from the bottom while a snapshot's rows count from the top: it fills rows 56 to 63.
    const Overlay upper([](DrawList& list) { list.addRect({0, 0, 64, 8}, {.color = {1, 0, 0}}); }, 1);
    const Overlay lower([](DrawList& list) { list.addRect({0, 0, 64, 64}, {.color = {0, 1, 0}}); });
    EXPECT_EQ(centre(), green);
    EXPECT_EQ(Renderer::snapshot().at(32, 60), red);
}

TEST_F(Drawing, KeepsToTheDepthsOfEachPictureWhenTheyChangePlaces) {
    // Pictures of the same meshes in turn, so that each may take its order from the one before.
    const auto reds = square(R"(position: [0, 0, -2], color: "#ff0000")");
    const auto whites = square(R"(position: [0, 0, -1], color: "#ffffff")");
    square(R"(color: "#00ff00")");
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(centre(), red);
        EXPECT_EQ(centre(), red);
        reds->object().setLocalZ(0);
        EXPECT_EQ(centre(), white);
        // Red and green now share depth 0, where green wins as the later one in the tree. Both
        // pieces go back below, so that each turn repeats the same changes of order.
        whites->object().setLocalZ(1);
        EXPECT_EQ(centre(), green);
        reds->object().setLocalZ(-2);
        whites->object().setLocalZ(-1);
    }
}

TEST_F(Drawing, BlendsWithoutFringesAndCutsOff) {
    const auto picture = square();
    picture->setTexture(row({red, {0, 255, 0, 0}}));
    // The centre of pixel 32 lies at 32.5 / 64 of the square, just past halfway between the
    // texels, where 48.4 percent of the red is left: 124, with 131 of the blue behind it.
    EXPECT_THAT(centre(), IsAbout(Pixel{124, 0, 131, 255})) << "the transparent green must not seep in";
    picture->setAlpha(0.5f);
    EXPECT_THAT(Renderer::snapshot().at(2, 32), IsAbout(Pixel{128, 0, 127, 255}));

    picture->setAlpha(1);
    picture->setCutoff(0.75f);
    // Alpha falls evenly from 1 at pixel 16 to 0 at pixel 48. At column 22 it is 1 - 6.5 / 32 =
    // 0.80, which passes and is painted in full; at column 25 it is 0.70 and nothing is painted.
    EXPECT_THAT(Renderer::snapshot().at(22, 32), IsAbout(red));
    EXPECT_EQ(Renderer::snapshot().at(25, 32), blue);
}

TEST_F(Drawing, FineDetailAveragesOutWhenSmall) {
    // An odd width has mipmaps of its own sizes, which GL refuses to sample when they are wrong.
    for (const std::size_t width : {512, 516, 515}) {
        std::vector<Pixel> stripes(width, {0, 0, 0, 255});
        for (std::size_t x = 0; x < stripes.size(); x += 4)
            stripes[x] = white;
        const auto picture = square();
        picture->setTexture(row(stripes));
        // At a width of 512 a pixel spans 8 texels, two of them white, so 255 / 4 gives about 64.
        // Reading only the nearest texels would give black or white instead.
        EXPECT_THAT(centre(), IsAbout(Pixel{64, 64, 64, 255})) << width;
        picture->object().destroy();
    }
}

TEST_F(Drawing, AMaskShowsWhatItsWhiteImageShowsAndChangesInPlace) {
    // Rows of 37 or 2 bytes fill no whole words; 515 pixels across 64 are read from the mipmaps.
    for (const int width : {515, 37, 2}) {
        Mask mask(width, 3);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < width; ++x)
                mask.at(x, y) = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
        const auto picture = square();
        picture->setColor({1, 0.5f, 0.25f, 0.8f});
        picture->setTexture(Texture::fromImage(mask.image()));
        const Image fromImage = wholePicture();
        const auto masked = Texture::fromMask(mask);
        picture->setTexture(masked);
        EXPECT_EQ(largestDifference(wholePicture(), fromImage), 0) << width;

        // The square keeps the same texture, so only the edit itself can tell the renderer to read
        // it again. With the mask full, the tint over blue gives 0.8 * 255 = 204 red, 0.4 * 255 =
        // 102 green, and 51 + 51 = 102 blue.
        std::ranges::fill(masked->editMask().pixels(), 255);
        EXPECT_THAT(centre(), IsAbout(Pixel{204, 102, 102, 255})) << width;
        picture->object().destroy();
    }
}

TEST_F(Drawing, BatchesByTextureAndLeavesOutTheUnseen) {
    const auto atlas = row({white});
    const auto other = row({red});
    for (const char* keys :
         {R"(color: "#ff0000")", "position: [500, 0]", R"(color: "#ffffff00")", "rotation: 45"})
        square(keys)->setTexture(atlas);
    // Four corners each for the red square and the turned one. The square 500 units aside and the
    // one with alpha 0 are not listed.
    EXPECT_EQ(Renderer::compose().vertices().size(), 8u);
    EXPECT_EQ(Renderer::paint(Renderer::compose()), 1);

    square()->setTexture(other);
    square()->setTexture(atlas);
    // The last square has the texture of the first two but cannot join them, since the one with
    // the other texture lies between them in the order.
    EXPECT_EQ(Renderer::paint(Renderer::compose()), 3);
}

TEST_F(Drawing, AMalformedMeshIsLoggedAndSkipped) {
    square(R"(color: "#ff0000")");
    // The quad's corners are numbered 0 to 3, so 4 points past them. Being later in the tree, this
    // square would cover the red one if it were drawn.
    square("name: broken")->object().get<MeshFilter>()->mesh.triangles.back() = 4;
    LogCapture log;
    EXPECT_EQ(centre(), red);
    EXPECT_EQ(log.count("broken"), 1);
}

TEST_F(Drawing, WhatAnObjectDrawsFollowsItsComponentsFromOnePictureToTheNext) {
    const Ref<Object> first = square(R"(color: "#ff0000")")->object();
    EXPECT_EQ(centre(), red);
    // The object and its mesh stay, so anything remembered of the renderer from the last picture
    // would still find something to draw.
    first->get<MeshRenderer>()->destroy();
    EXPECT_EQ(centre(), blue) << "a renderer taken off, whose memory is still there";
    runFrames();
    EXPECT_EQ(centre(), blue) << "and once it is freed";
    first->add<MeshRenderer>()->setColor({0, 1, 0});
    EXPECT_EQ(centre(), green) << "another put on";

    first->destroy();
    runFrames();
    square(R"(color: "#ffffff")");
    EXPECT_EQ(centre(), white) << "another object in its place in the tree, maybe in its memory";
}

TEST_F(Drawing, ACopyHasItsOwnMeshAndColourButSharesTheMaterial) {
    const auto original = square();
    original->material = std::make_shared<Material>();
    original->material->color = {1, 0, 0};
    original->setAlpha(0.5f);
    const auto copy = original->object().copy()->get<MeshRenderer>();
    // Setting the alpha gave the original a colour of its own, with the material's red. The copy
    // takes that colour over, and the material's alpha stays 1, as checked below.
    EXPECT_EQ(copy->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(copy->material, original->material);

    copy->setAlpha(1);
    // With the original's mesh empty, only the copy can paint the middle, and pure red needs its
    // own alpha of 1.
    original->object().get<MeshFilter>()->mesh.clear();
    EXPECT_EQ(original->alpha(), 0.5f);
    EXPECT_EQ(original->material->color.a, 1);
    EXPECT_EQ(centre(), red);
}

TEST_F(Drawing, AnUnchangedPictureIsNotDrawnAgain) {
    const auto picture = square();
    picture->setTexture(row({red}));
    // The first change is none, since the first picture has to be drawn in any case. The others
    // each touch a different source of the picture: texels, place, tint, background and screen
    // size.
    const std::function<void()> changes[] = {
        [] {},
        [&] { picture->texture()->update(Image(2, 2, green)); },
        [&] {
            picture->object().moveBy({1, 0, 0});
        },
        [&] { picture->setAlpha(0.5f); },
        [] {
            Camera::current()->background = {1, 1, 1};
        },
        [] { Headless::get().resize(80, 64); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(Renderer::drawFrame());
        EXPECT_FALSE(Renderer::drawFrame());
    }
}

TEST_F(Drawing, AQuadShowsWhatItsMeshTextureAndTintAreNowAlsoWhenChangedInPlace) {
    // What a quad's texture coordinates tell is kept from one picture to the next, and the picture
    // is painted again only where something looks different.
    const auto picture = square();
    picture->setTexture(row({red, green, blue, white}));
    Mesh& mesh = picture->object().get<MeshFilter>()->mesh;
    // Its corners go lower left, upper left, upper right, lower right.
    const auto showTexel = [&](int texel) {
        // Corners 2 and 3 are the right-hand ones. Texel 1 of 4 thus spans 0.25 to 0.5 and fills
        // the whole square, and the middle pixel reads close to the texel's centre, where hardly
        // any of its neighbours is mixed in.
        for (int corner = 0; corner < 4; ++corner)
            mesh.uvs[corner].x = static_cast<float>(texel + (corner >= 2 ? 1 : 0)) / 4;
    };
    showTexel(0);
    EXPECT_THAT(centre(), IsAbout(red));
    // Each change builds on those before it: texel 1 stays in view, so the new texture shows its
    // blue, and the green tint over the red update gives black. Once the square has moved a
    // screen's width aside, the background is left.
    const std::pair<std::function<void()>, Pixel> changes[] = {
        {[&] { showTexel(1); }, green},
        {[&] {
             picture->setTexture(row({white, blue, green, red}));
         },
         blue},
        {[&] { picture->texture()->update(Image(4, 1, red)); }, red},
        {[&] {
             picture->setColor({0, 1, 0});
         },
         Pixel{0, 0, 0, 255}},
        {[&] {
             for (Vec3& corner : mesh.vertices)
                 corner.x += 64;
         },
         blue},
    };
    for (const auto& [change, shown] : changes) {
        // Lets the picture rest first, so that the change meets what was kept and not a fresh
        // start.
        for (int still = 0; still < 3; ++still)
            Renderer::snapshot();
        change();
        EXPECT_THAT(centre(), IsAbout(shown));
    }
}

TEST_F(Drawing, ReleasedTexturesComeBackOnDemand) {
    const auto picture = square();
    const auto resting = row({red});
    picture->setTexture(resting);
    EXPECT_EQ(centre(), red);

    picture->setTexture(row({white}));
    EXPECT_EQ(centre(), white);
    picture->texture()->update(Image(4, 4, green));
    for (int i = 0; i < 130; ++i)
        ASSERT_EQ(centre(), green);
    // The red texture has not been drawn for all these pictures but stays resident until the
    // release below, which spares the green one in use.
    EXPECT_EQ(Renderer::residentTextures(), 2);
    Renderer::releaseUnusedTextures();
    EXPECT_EQ(Renderer::residentTextures(), 1);

    // The square held the last reference to the green texture, so that one goes as the red one
    // comes back, and the count stays at 1.
    picture->setTexture(resting);
    EXPECT_EQ(centre(), red);
    EXPECT_EQ(Renderer::residentTextures(), 1) << "a texture that is gone frees its memory by itself";
}

TEST_F(Drawing, APicturePaintedAgainInPartsOrFromAStillLayerIsTheWholeOne) {
    const std::vector<Ref<MeshRenderer>> pieces = scatteredSquares();
    // Most keep still long enough to go into the layer; then one moves, or changes places in the order.
    // Painting whole also breaks the stillness, so each comparison follows a long still spell.
    for (int step = 0; step < 48; ++step) {
        if (step == 14 || step == 28)
            pieces[Random::integer(0, 29)]->object().moveBy({Random::real(-9, 9), Random::real(-9, 9), 0});
        if (step == 42)
            pieces[5]->object().setSiblingIndex(20);
        const Image painted = Renderer::snapshot();
        // Compares at steps 0, 13, 14, 27, 28, 41 and 42: at the end of each still spell and at
        // the change that follows it.
        if (step % 14 == 13 || step % 14 == 0) {
            ASSERT_LE(largestDifference(painted, wholePicture()), 2) << "step " << step;
        }
    }
}

TEST_F(Drawing, WhereverAPieceOfTheStillLayerGoesItsOldPlaceIsPaintedAgain) {
    const std::vector<Ref<MeshRenderer>> pieces = scatteredSquares();
    for (const Ref<MeshRenderer>& piece : pieces) {
        for (int still = 0; still < 14; ++still)
            Renderer::snapshot();
        // Farther than the square's width of 25.6 pixels, so the new place shares nothing with the
        // old one, and the old one has to be painted again for its own sake.
        piece->object().moveBy({40, 0, 0});
        const Image painted = Renderer::snapshot();
        ASSERT_LE(largestDifference(painted, wholePicture()), 2);
        piece->object().moveBy({-40, 0, 0});
    }
}

TEST_F(Drawing, WhatChangesIsPaintedAgainWhereItIsAndWasAlone) {
    // Six small squares about the edges move at once, behind a large one in the middle: only their
    // own places are painted again, each on its own, and nothing in front of them.
    square(R"(name: front, position: [0, 0, -1], scale: 0.6, color: "#ffffff80")");
    std::vector<Ref<MeshRenderer>> behind;
    for (const auto& [x, y] : {std::pair{-26, -26}, {26, -26}, {-26, 26}, {26, 26}, {0, -26}, {0, 26}})
        behind.push_back(square(fmt::format("position: [{}, {}, 0], scale: 0.1", x, y)));
    for (int step = 0; step < 3; ++step) {
        Renderer::snapshot();
        for (const Ref<MeshRenderer>& square : behind)
            square->object().moveBy({1, 0, 0});
        const Image painted = Renderer::snapshot();
        // Each square's two places and a pixel around them are about 90 pixels of the 4096.
        EXPECT_LT(Renderer::overdraw(Renderer::compose()), 0.2) << "step " << step;
        ASSERT_LE(largestDifference(painted, wholePicture()), 2) << "step " << step;
    }
}

TEST_F(Drawing, MeasuringCountsEachFragmentOfThePaintingAndLeavesThePictureAsItWas) {
    // Two translucent squares of a quarter of the screen each, which overlap.
    const auto first = square(R"(position: [0, 0, 0], scale: 0.5, color: "#ff000080")");
    square(R"(position: [8, 8, 0], scale: 0.5, color: "#00ff0080")");
    const Image whole = Renderer::snapshot();
    // Each square is 32 by 32 pixels, a quarter of the screen. Their overlap counts twice, or the
    // result would be about 0.36.
    EXPECT_NEAR(Renderer::overdraw(Renderer::compose()), 0.5, 1e-3) << "the background is not counted";
    EXPECT_EQ(largestDifference(Renderer::snapshot(), whole), 0) << "painted whole after counting";

    // Counted only where the last painting painted again: about the first square's two places.
    first->object().moveBy({1, 0, 0});
    Renderer::snapshot();
    const double moved = Renderer::overdraw(Renderer::compose());
    // The first square alone gives 0.25. The second adds only its part within the repainted area,
    // so the sum stays below the 0.5 of a whole painting.
    EXPECT_GT(moved, 0.2);
    EXPECT_LT(moved, 0.5);
    EXPECT_EQ(largestDifference(Renderer::snapshot(), wholePicture()), 0);
}

TEST_F(Drawing, WhatMovesByLessThanHalfAPixelIsDrawnWhereItWasUntilItRests) {
    // A square of 16 pixels in the middle: its corners lie 8 pixels from its centre.
    const auto picture = square("scale: 0.25");
    Object& object = picture->object();
    Renderer::drawFrame();
    struct Change {
        std::function<void()> make;
        bool drawnAgain;
        std::string what;
    };
    // The offset is measured from where the square was last drawn, not from the frame before: 0.3
    // and 0.3 add up to 0.6. The turn to 5 degrees likewise counts from 0, as the one to 2 was not
    // drawn: 8 * 0.087 = 0.7 pixels, where 3 degrees would give only 0.42. The last entry changes
    // nothing, so the square rests and its held-back 0.3 is painted.
    const Change changes[] = {
        {[&] {
             object.moveBy({0.3f, 0, 0});
         },
         false, "a third of a pixel"},
        {[&] {
             object.moveBy({0.3f, 0, 0});
         },
         true, "the same again, over half a pixel in all"},
        {[&] { object.setLocalAngle(2); }, false, "a turn that moves its corners 0.28 pixels"},
        {[&] { object.setLocalAngle(5); }, true, "a turn that moves them 0.7 pixels"},
        {[&] { object.setLocalScale(Vec3(0.25f * 1.05f)); }, false, "grown by 0.4 pixels a side"},
        {[&] {
             object.moveBy({0.3f, 0, -0.01f});
         },
         true, "a third of a pixel and a change of depth"},
        {[&] {
             object.moveBy({0.3f, 0, 0});
         },
         false, "a third of a pixel"},
        {[] {}, true, "at rest"},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(Renderer::drawFrame(), change.drawnAgain) << change.what;
    }
    const Vec2 lowerLeft(Camera::current()->screenMatrix() * object.matrix() * glm::vec4(-32, -32, 0, 1));
    const Vec2 drawn = Renderer::compose().vertices().front().position;
    EXPECT_NEAR(drawn.x, lowerLeft.x, 1e-3f) << "at rest, it is drawn exactly where it is";
    EXPECT_NEAR(drawn.y, lowerLeft.y, 1e-3f);
}

TEST_F(Drawing, EqualSeedsGiveEqualPictures) {
    const auto play = [](int seed) {
        Random::seed(seed);
        const Ref<Object> heap = Object::create("heap");
        for (int i = 0; i < 40; ++i) {
            const auto piece = square("scale: 0.2");
            piece->object().setParent(heap);
            piece->setColor({Random::real(0, 1), Random::real(0, 1), 0, 0.5f});
            // The place is drawn from the random numbers only when the timer fires, so equal
            // pictures also need the timers to fire in the same order.
            piece->after(Random::real(0, 1), [piece] {
                piece->object().setPosition(
                    {Random::real(-32, 32), Random::real(-32, 32), Random::integer(0, 3)});
            });
        }
        // Half of the longest delay, so the picture catches the heap with some pieces moved and
        // others still waiting.
        runFor(0.5);
        const std::string picture = Renderer::snapshot().encodePng();
        // Takes the pieces along as its children, so that none of them shows in the next play.
        heap->destroy();
        return picture;
    };
    const std::string first = play(7);
    // A different seed must change the picture, or equality would prove nothing. It also runs
    // between the two plays of seed 7, so anything left over from it would show in the second.
    EXPECT_FALSE(play(8) == first);
    EXPECT_TRUE(play(7) == first);
}
