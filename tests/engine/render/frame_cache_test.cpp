#include "engine/platform/headless/headless.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "support/stage.h"

#include "fanned_mesh.h"

namespace {

constexpr int side = 32;

/// Squares of an atlas, pixel for pixel and side by side. Some lie inside a
/// frame, some across two.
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

TEST(FrameCache, DrawsLessOfALargeFrameButTheSamePicture) {
    // On a small screen each frame is large enough to be cut to its shape, with
    // its solid middle drawn apart, or sampled without mipmaps where it is large;
    // the fanned copy is drawn whole.
    Headless::get().resize(160, 96);
    Object::create("camera")->add<Camera>();
    for (const char* name : {"backdrop-forest", "cast", "interface"}) {
        const auto atlas = Texture::load(name);
        for (const float scale : {0.4f, 1.0f, 2.5f}) {
            const auto picture = [&](bool whole) {
                const Overlay samples([&](DrawList& list) {
                    int drawn = 0;
                    for (const FrameFile::Entry& frame : atlas->frames()->all()) {
                        // Within the gutter, which repeats the frame's edge.
                        const Vec2 corner(frame.x + 4, frame.y + frame.height - 4),
                            size(frame.width - 8, frame.height - 8);
                        if (glm::any(glm::lessThan(size, Vec2(96))) || ++drawn > 5)
                            continue;
                        const Vec2 uv = Vec2(corner.x, atlas->height() - corner.y) / atlas->size();
                        const Mat4 place = glm::rotate(
                            glm::scale(glm::translate(Mat4(1), {80, 48, 0}), Vec3(scale * 64 / size.y)),
                            0.5f * static_cast<float>(drawn), {0, 0, 1});
                        const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
                        const Rect uvs{uv.x, uv.y, size.x / atlas->width(), size.y / atlas->height()};
                        list.addMesh(whole ? fanned(area, uvs) : Mesh::quad(area, uvs), place, {atlas.get()});
                    }
                });
                return std::pair(Renderer::snapshot(), Renderer::overdraw(Renderer::compose()));
            };
            const auto [trimmed, lessPainted] = picture(false);
            const auto [drawnWhole, painted] = picture(true);
            EXPECT_LE(largestDifference(trimmed, drawnWhole), 2) << name << " at " << scale;
            EXPECT_LE(lessPainted, painted) << name << " at " << scale;
        }
    }
}

/// The screen pixels that a list's blended triangles cover, added up.
float blendedArea(const DrawList& list) {
    float area = 0;
    std::size_t index = 0;
    for (const DrawList::Batch& batch : list.batches())
        for (int i = 0; i < batch.indexCount; i += 3, index += 3) {
            const Vec2 a = list.vertices()[list.indices()[index]].position,
                       b = list.vertices()[list.indices()[index + 1]].position,
                       c = list.vertices()[list.indices()[index + 2]].position;
            if (!batch.opaque)
                area += std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2;
        }
    return area;
}

TEST(FrameCache, ColumnsLeaveOutWhatTheirSolidAreasHideAndShowTheSamePicture) {
    // Over a translucent colour, the ground of a wood, solid but for its top, and
    // its trees, whose columns come in runs with the air between their trunks
    // left out: upright, mirrored and beyond the screen's edge, at their own size
    // and smaller. And the ground turned a little, which keeps its columns whole.
    // A pixel that neither a column nor a solid area painted would show the
    // colour, and one that both blended would be darker.
    Headless::get().resize(240, 160);
    Object::create("camera")->add<Camera>();
    const auto atlas = Texture::load("backdrop-thicket");
    const FrameFile::Entry *ground = nullptr, *trees = nullptr;
    for (const FrameFile::Entry& frame : atlas->frames()->all()) {
        const FrameFile::Shape* shape = atlas->frames()->shapeOf(frame);
        if (!shape || shape->covers.size() < 2)
            continue;
        const float largestSolid =
            shape->solids.empty() ? 0 : shape->solids[0].width * shape->solids[0].height;
        if (largestSolid > 0.8f * static_cast<float>(frame.width * frame.height))
            ground = &frame;
        for (std::size_t i = 1; i < shape->covers.size(); ++i)
            if (shape->covers[i].x == shape->covers[i - 1].x && frame.width > 1000)
                trees = &frame;
    }
    ASSERT_TRUE(ground && trees);
    struct Case {
        Vec2 middle, scale;
        float turn;
    };
    for (const FrameFile::Entry* frame : {ground, trees}) {
        const Vec2 corner(frame->x + 4, frame->y + frame->height - 4),
            size(frame->width - 8, frame->height - 8);
        const Vec2 uv = Vec2(corner.x, atlas->height() - corner.y) / atlas->size();
        const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
        const Rect uvs{uv.x, uv.y, size.x / atlas->width(), size.y / atlas->height()};
        for (const Case& placed :
             {Case{{120, 60}, {1, 1}, 0}, Case{{40, 100}, {-1, 1}, 0}, Case{{120, 80}, {0.3f, 0.3f}, 0},
              Case{{200, 40}, {-0.45f, 0.45f}, 0}, Case{{120, 80}, {0.3f, 0.3f}, 0.2f}}) {
            // The crowns of the trees meet the top of their frame, along which the
            // corners of many columns of a turned picture fall a rounding off its
            // line, which may change a pixel there.
            if (frame == trees && placed.turn != 0)
                continue;
            const auto picture = [&](bool whole) {
                const Overlay samples([&](DrawList& list) {
                    list.addRect({0, 0, 240, 160}, {nullptr, {1, 0.2f, 0.6f, 0.5f}});
                    const Mat4 place = glm::scale(
                        glm::rotate(glm::translate(Mat4(1), Vec3(placed.middle, 0)), placed.turn, {0, 0, 1}),
                        Vec3(placed.scale, 1));
                    list.addMesh(whole ? fanned(area, uvs) : Mesh::quad(area, uvs), place, {atlas.get()});
                });
                return std::pair(Renderer::snapshot(), blendedArea(Renderer::compose()));
            };
            const auto [cut, blendedCut] = picture(false);
            const auto [drawnWhole, blendedWhole] = picture(true);
            const std::string name =
                fmt::format("{} at {}, {} turned {}", frame == ground ? "ground" : "trees", placed.scale.x,
                            placed.scale.y, placed.turn);
            EXPECT_LE(largestDifference(cut, drawnWhole), 2) << name;
            // Of the upright ground, the colour below and its top edge are all that
            // is left to blend.
            if (frame == ground && placed.turn == 0) {
                EXPECT_LT(blendedCut - 240 * 160, 0.25f * (blendedWhole - 240 * 160)) << name;
            }
        }
    }
}

/// The frame within its gutter, which repeats its edge, around the origin, a pixel of the atlas to
/// a unit.
Mesh quadOf(const Texture& atlas, const FrameFile::Entry& frame) {
    const Vec2 corner(frame.x + 4, frame.y + frame.height - 4), size(frame.width - 8, frame.height - 8);
    const Vec2 uv = Vec2(corner.x, atlas.height() - corner.y) / atlas.size();
    return Mesh::quad({-size.x / 2, -size.y / 2, size.x, size.y},
                      {uv.x, uv.y, size.x / atlas.width(), size.y / atlas.height()});
}

TEST(FrameCache, APictureAtItsOwnSizeOrHalfOfItFallsOnThePixelsAndIsReadFromItsNearestTexels) {
    // A large frame at its own size, upright and mirrored, or at half of it, between pixels: as a quad
    // it moves to the nearest place where the texels of its level fall on the pixels, and is read there
    // from the nearest ones, which gives what filtering its fanned copy at that place gives. One a
    // little larger, or turned, stays where it is and is filtered.
    Headless::get().resize(240, 160);
    Object::create("camera")->add<Camera>();
    const auto atlas = Texture::load("backdrop-thicket");
    const FrameFile::Entry* oak = nullptr;
    for (const FrameFile::Entry& frame : atlas->frames()->all())
        if (frame.width > 600 && frame.width < 1000 && frame.height > 600)
            oak = &frame;
    ASSERT_TRUE(oak);
    const Mesh quad = quadOf(*atlas, *oak);
    const Vec2 low(quad.vertices[0]), high(quad.vertices[2]);
    const Mesh whole =
        fanned({low.x, low.y, high.x - low.x, high.y - low.y},
               {quad.uvs[0].x, quad.uvs[0].y, quad.uvs[2].x - quad.uvs[0].x, quad.uvs[2].y - quad.uvs[0].y});
    const FrameCache::Place page = FrameCache::get().place(*atlas, quad.uvs);
    constexpr int none = DrawList::Batch::noTexelLevel;
    struct Case {
        Vec2 place, scale;
        float turn;
        int level;
    };
    for (const Case& placed :
         {Case{{40.3f, 30.8f}, {1, 1}, 0, 0}, Case{{-20.5f, 10.25f}, {-1, 1}, 0, 0},
          Case{{0.7f, -40.45f}, {1, -1}, 0, 0}, Case{{60.2f, 41.6f}, {0.5f, 0.5f}, 0, 1},
          Case{{40.3f, 30.8f}, {1.01f, 1}, 0, none}, Case{{40.3f, 30.8f}, {1, 1}, 0.05f, none}}) {
        const auto place = [&](Vec2 at) {
            return glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(at, 0)), placed.turn, {0, 0, 1}),
                              Vec3(placed.scale, 1));
        };
        // Where its first corner lies once the texels of its level fall on the pixels.
        const Vec2 corner = Vec2(place(placed.place) * glm::vec4(quad.vertices[0], 1));
        const Vec2 texel = (quad.uvs[0] * page.scale + page.offset) * page.texture->size() * placed.scale;
        const Vec2 moved = placed.level != none ? glm::round(corner - texel) - (corner - texel) : Vec2(0);
        const auto picture = [&](const Mesh& mesh, Vec2 at) {
            const Overlay samples([&](DrawList& list) { list.addMesh(mesh, place(at), {atlas.get()}); });
            const DrawList& list = Renderer::compose();
            const bool read = std::ranges::all_of(list.batches(), [&](const DrawList::Batch& batch) {
                return batch.texelLevel == placed.level;
            });
            return std::pair(Renderer::snapshot(), read);
        };
        const auto [drawn, readFromItsLevel] = picture(quad, placed.place);
        const auto [filtered, _] = picture(whole, placed.place + moved);
        const std::string name = fmt::format("at {}, {} scaled {} turned {}", placed.place.x, placed.place.y,
                                             placed.scale.x, placed.turn);
        EXPECT_TRUE(readFromItsLevel) << name;
        EXPECT_LE(largestDifference(drawn, filtered), 1) << name;
    }
}

TEST(FrameCache, AQuadCutToItsShapeIsListedAsIfAfreshWhenItChangesOrNot) {
    // A list that keeps what it learnt of a quad from one picture to the next against one that learns
    // it anew for each: the ground of a wood, solid but for its top, and a tree, cut into columns.
    const auto atlas = Texture::load("backdrop-thicket");
    std::vector<Mesh> frames;
    for (const FrameFile::Entry& frame : atlas->frames()->all()) {
        const FrameFile::Shape* shape = atlas->frames()->shapeOf(frame);
        if (!shape || frames.size() == 2 ||
            (frames.empty() ? shape->solids.empty() : shape->covers.size() < 2))
            continue;
        frames.push_back(quadOf(*atlas, frame));
    }
    ASSERT_EQ(frames.size(), 2u);
    // The tree's picture in the ground's place, as an animation shows its frames.
    frames.push_back(frames[0]);
    frames[2].uvs = frames[1].uvs;
    struct Look {
        const char* change;
        int frame;
        Vec2 middle;
        float scale;
        Color tint;
        Vec2 screen{240, 160};
        float degrees = 0;
    };
    const Color white{1, 1, 1, 1}, pink{1, 0.6f, 0.8f, 1}, faint{1, 1, 1, 0.6f};
    const Look looks[] = {
        {"first", 0, {120, 80}, 0.3f, white},
        {"kept", 0, {120, 80}, 0.3f, white},
        {"moved", 0, {121.5f, 80}, 0.3f, white},
        {"tinted", 0, {121.5f, 80}, 0.3f, pink},
        {"faded", 0, {121.5f, 80}, 0.3f, faint},
        {"opaque again", 0, {121.5f, 80}, 0.3f, white},
        {"another frame in its place", 2, {121.5f, 80}, 0.3f, white},
        {"back to its frame", 0, {121.5f, 80}, 0.3f, white},
        {"on a larger screen", 0, {121.5f, 80}, 0.3f, white, {400, 300}},
        {"shrunk", 0, {121.5f, 80}, 0.1f, white},
        {"other frame", 1, {121.5f, 80}, 0.1f, white},
        {"grown", 1, {121.5f, 80}, 0.25f, white},
        {"kept again", 1, {121.5f, 80}, 0.25f, white},
        {"turned", 1, {121.5f, 80}, 0.25f, white, {240, 160}, 10},
        {"turned further", 1, {121.5f, 80}, 0.25f, white, {240, 160}, 25},
        {"upright again", 1, {121.5f, 80}, 0.25f, white},
        {"wider screen", 1, {121.5f, 80}, 0.25f, white, {480, 160}},
    };
    DrawList keeping;
    for (const Look& look : looks) {
        const auto list = [&](DrawList& drawn) {
            drawn.begin(look.screen);
            const Mat4 place = glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(look.middle, 0)),
                                                      glm::radians(look.degrees), Vec3(0, 0, 1)),
                                          Vec3(look.scale));
            drawn.addMesh(frames[look.frame], place, {atlas.get(), look.tint});
            drawn.finish();
        };
        DrawList afresh;
        list(keeping);
        list(afresh);
        EXPECT_TRUE(keeping == afresh) << look.change;
        EXPECT_GT(keeping.indices().size(), 6u) << look.change << ": it is cut to its shape";
    }
}

TEST(FrameCache, QuadsAreListedAsIfAfreshWhenOthersComeAndGoBeforeThem) {
    // What a list keeps of the quads of one picture must not show in the next when others come or go
    // before them, as the particles of a burst do, or when a mesh shows another frame.
    const auto atlas = Texture::load("backdrop-thicket");
    std::vector<Mesh> meshes;
    for (const FrameFile::Entry& frame : atlas->frames()->all()) {
        if (!atlas->frames()->shapeOf(frame) || meshes.size() == 6)
            continue;
        meshes.push_back(quadOf(*atlas, frame));
    }
    ASSERT_EQ(meshes.size(), 6u);
    // Which meshes each picture lists, in order; each has a place of its own.
    const std::vector<std::vector<int>> pictures = {
        {0, 1, 2, 3}, {0, 1, 2, 3}, {4, 0, 1, 2, 3}, {4, 0, 2, 3},
        {0, 3},       {0, 5, 3},    {0, 3, 2, 1},    {0, 3, 2, 1},
    };
    DrawList keeping;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        // From the sixth picture on, two meshes show each other's frames where they were.
        if (picture == 5)
            std::swap(meshes[1], meshes[3]);
        const auto list = [&](DrawList& drawn) {
            drawn.begin({240, 160});
            for (const int mesh : pictures[picture]) {
                const Mat4 place = glm::scale(
                    glm::translate(Mat4(1), {40.0f * static_cast<float>(mesh), 80, 0}), Vec3(0.1f));
                drawn.addMesh(meshes[mesh], place, {atlas.get()});
            }
            drawn.finish();
        };
        DrawList afresh;
        list(keeping);
        list(afresh);
        EXPECT_TRUE(keeping == afresh) << "picture " << picture;
    }
}

TEST(FrameCache, SolidPicturesOfSeveralAtlasesArePaintedFrontToBack) {
    // Solid pieces of two atlases in turn, from the back: the whole screen, the whole screen, its left
    // half and its right half. Drawn front to back, whatever their atlas, each pixel is painted once;
    // drawn by atlas, the half in front of the other atlas's would be painted again.
    Headless::get().resize(160, 96);
    Object::create("camera")->add<Camera>();
    const auto thicket = Texture::load("backdrop-thicket"), forest = Texture::load("backdrop-forest");
    const auto solidArea = [](const Texture& atlas) {
        Rect largest{};
        for (const FrameFile::Entry& frame : atlas.frames()->all())
            if (const FrameFile::Shape* shape = atlas.frames()->shapeOf(frame))
                for (const Rect& solid : shape->solids)
                    if (solid.width * solid.height > largest.width * largest.height)
                        largest = solid;
        // Well inside it, which mipmaps leave solid too; as texture coordinates from the bottom.
        const Vec2 size = atlas.size();
        return Rect{(largest.x + 8) / size.x, 1 - (largest.y + largest.height - 8) / size.y,
                    (largest.width - 16) / size.x, (largest.height - 16) / size.y};
    };
    const Overlay pieces([&](DrawList& list) {
        list.addRect({0, 0, 160, 96}, {thicket.get()}, solidArea(*thicket));
        list.addRect({0, 0, 160, 96}, {forest.get()}, solidArea(*forest));
        list.addRect({0, 0, 80, 96}, {thicket.get()}, solidArea(*thicket));
        list.addRect({80, 0, 80, 96}, {forest.get()}, solidArea(*forest));
    });
    Renderer::snapshot();
    const DrawList& list = Renderer::compose();
    EXPECT_TRUE(std::ranges::all_of(list.batches(), &DrawList::Batch::opaque));
    EXPECT_NEAR(Renderer::overdraw(list), 1, 0.01);
}

TEST(FrameCache, AStillLayerOfSolidPicturesHidesWhatChangesBehindIt) {
    // Large frames with solid middles keep still over a picture that changes,
    // which they hide where they are opaque: a layer stands in for them, drawn
    // unblended there.
    Headless::get().resize(160, 96);
    Object::create("camera")->add<Camera>();
    const auto atlas = Texture::load("backdrop-forest");
    float shade = 0;
    const Overlay behind([&](DrawList& list) {
        list.addRect({0, 0, 160, 96}, {nullptr, {shade, 0.5f, 1, 0.7f}});
    });
    const Overlay solids(
        [&](DrawList& list) {
            int drawn = 0;
            for (const FrameFile::Entry& frame : atlas->frames()->all()) {
                if (frame.width < 300 || frame.height < 300 || ++drawn > 3)
                    continue;
                const Vec2 corner(frame.x + 4, frame.y + frame.height - 4),
                    size(frame.width - 8, frame.height - 8);
                const Vec2 uv = Vec2(corner.x, atlas->height() - corner.y) / atlas->size();
                list.addRect({20.0f * static_cast<float>(drawn) - 30, -10, 120, 110}, {atlas.get()},
                             {uv.x, uv.y, size.x / atlas->width(), size.y / atlas->height()});
            }
        },
        1);
    // The first picture has no layer, since nothing has kept still yet.
    const Image whole = Renderer::snapshot();
    for (int picture = 1; picture <= 15; ++picture) {
        shade = static_cast<float>(picture % 5) / 5;
        const Image painted = Renderer::snapshot();
        if (picture < 15)
            continue;
        EXPECT_LE(largestDifference(painted, whole), 2);
        const DrawList& list = Renderer::compose();
        EXPECT_NE(list.layer().key, 0u);
        EXPECT_TRUE(std::ranges::any_of(
            list.batches(), [](const DrawList::Batch& batch) { return batch.showsLayer && batch.opaque; }));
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
