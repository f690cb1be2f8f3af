/*
 * Covers the way of a picture from the atlas description to the screen: the property list parser,
 * the quads built from atlas frames, and the components that change pictures or sizes over time.
 * The Sprites fixture writes a small atlas to disk and mounts it, after which objects refer to its
 * frames as "test/name". Most checks look at mesh corners, picture names or texture coordinates,
 * so no pixels are drawn or compared.
 */
#include "core/behaviour_fixture.h"
#include "core/sprites/flip_book.h"
#include "core/sprites/resource_manager.h"
#include "core/sprites/sprite_2d.h"
#include "core/sprites/sprite_number.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/sprites/test_atlas.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/headless/headless.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The text ends with its last closing tag and no newline. The test of cut documents relies on
// this, because then each shorter piece is incomplete.
const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "list.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>a &amp; b</string>
  <key>list</key><array><integer>-3</integer><real> 1.5 </real><true/></array>
</dict></plist>)";

TEST(PropertyList, ReadsNestedValues) {
    const auto root = Property::parse(document);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->find("name")->text, "a & b");
    const auto& list = root->find("list")->items;
    EXPECT_EQ(list.at(0).number, -3);
    EXPECT_EQ(list.at(1).number, 1.5);
    EXPECT_TRUE(list.at(2).boolean);
}

TEST(PropertyList, DamagedDocumentsGiveNothing) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        while (times--)
            text += piece;
        return text;
    };
    // These are, in order: no value at all, a key without a value, a text where a key belongs,
    // digits followed by a letter, a number that is not finite, an unknown element, nesting
    // 200,000 deep, and an array that is never closed. The deep one has to be refused without
    // running out of stack.
    const std::string bodies[] = {
        "",
        "<dict><key>alone</key></dict>",
        "<dict><string>a</string><string>b</string></dict>",
        "<integer>12x</integer>",
        "<real>inf</real>",
        "<what/>",
        repeated("<array>", 200'000) + repeated("</array>", 200'000),
        "<array>" + repeated("<true/>", 200'000),
    };
    for (const std::string& body : bodies)
        EXPECT_FALSE(Property::parse("<plist version=\"1.0\">" + body + "</plist>")) << body.substr(0, 60);
    for (std::size_t length = 0; length < document.size(); ++length)
        EXPECT_FALSE(Property::parse(document.substr(0, length))) << length;
    for (int round = 0; round < 2000; ++round) {
        std::string garbled = document;
        garbled[Random::integer(0, garbled.size())] = static_cast<char>(Random::integer(0, 256));
        // The result is ignored, since a changed byte inside a text may leave a valid document.
        // What counts is that the parser returns at all.
        Property::parse(garbled);
    }
}

class Sprites : public BehaviourFixture {
protected:
    Sprites() {
        // The frames all start at the corner 0,0 of a texture of 256 by 128 pixels. They overlap,
        // which does not matter as long as only sizes, offsets and names are checked.
        addAtlas("test", frame("shifted", 100, 50, "<key>spriteOffset</key><string>{10,0}</string>") +
                             frame("plain", 64, 32) +
                             frame("turned", 64, 32, "<key>textureRotated</key><true/>") +
                             frame("page-1", 1, 1) + frame("page-2", 1, 1) + frame("page-3", 1, 1));
    }

    static const Mesh& meshOf(Ref<Object> object) { return object->get<MeshFilter>()->mesh; }

    /// The numbers of the pictures that a flip book shows in some frames, without repeats.
    static std::string pagesShown(Ref<Object> book, int frames) {
        std::string pages;
        // The picture is looked at before each step, so a count of 39 gives 40 looks. The
        // character at 5 is the one after "page-", and a page that stays for several frames is
        // written once.
        for (; frames >= 0; --frames, runFrames())
            if (const char page = book->get<SpriteTextureMap2D>()->pictureName.at(5); !pages.ends_with(page))
                pages += page;
        return pages;
    }
};

TEST_F(Sprites, AQuadStandsWhereItsFrameSays) {
    const auto shifted = build("sprite: test/shifted");
    // Corners go from bottom left to top left, top right and bottom right. Half of 100 by 50 is 50
    // by 25, and the offset of 10 moves x from -50 and 50 to -40 and 60.
    EXPECT_THAT(meshOf(shifted).vertices, ElementsAre(isNear({-40, -25, 0}), isNear({-40, 25, 0}),
                                                      isNear({60, 25, 0}), isNear({60, -25, 0})));
    shifted->get<SpriteTextureMap2D>()->setSize(200, 100);
    // At twice the size the offset doubles as well: -100 + 20 = -80 and 100 + 20 = 120.
    EXPECT_THAT(meshOf(shifted).vertices[0], isNear({-80, -50, 0}));
    EXPECT_THAT(meshOf(shifted).vertices[2], isNear({120, 50, 0}));

    // 64 of 256 and 32 of 128 pixels are both a quarter. Image rows count from the top but v
    // counts from the bottom, so the frame lies between 0.75 and 1.
    EXPECT_THAT(meshOf(build("sprite: test/plain")).uvs,
                ElementsAre(Vec2(0, 0.75), Vec2(0, 1), Vec2(0.25, 1), Vec2(0.25, 0.75)));
    // For a turned frame the left edge of the quad runs along the top edge of the frame in the
    // texture, which turns the picture upright again. The reported size has its sides swapped to
    // match.
    EXPECT_THAT(meshOf(build("sprite: test/turned")).uvs,
                ElementsAre(Vec2(0, 1), Vec2(0.25, 1), Vec2(0.25, 0.75), Vec2(0, 0.75)));
    EXPECT_EQ(ResourceManager::getAtlas("test")->getItem("turned.png")->GetTextureSize(), Vec2(32, 64));
}

TEST_F(Sprites, KnowTheirSizeAtOnceHoweverTheyAreMade) {
    addResource(Resources::Kind::objectTemplate, "thing", "sprite: props/cone");
    const auto loaded = build("{template: thing, sprite: test/plain, active: false}");
    // The collider is added without a frame in between and takes its size from the sprite, which
    // must be known by then. This holds for an inactive object, for its copy and for a sprite made
    // in code.
    for (const auto& sprite : {loaded, loaded->copy(), ResourceManager::createSprite("test", "plain")})
        EXPECT_THAT(sprite->add<BoxCollider>()->localSize(), isNear({64, 32, 0}));
}

TEST_F(Sprites, AMissingPictureIsAnErrorWithItsLineInAFileAndOneErrorAtRunTime) {
    for (const char* path : {"test/absent", "absent/plain", "plain"})
        EXPECT_THAT([&] { build(fmt::format("name: a\nsprite: {}", path)); },
                    ThrowsMessage<DataError>(HasSubstr("test:2")));

    const auto sprite = place("sprite: test/plain")->get<SpriteTextureMap2D>();
    // An empty name leaves the size as it was. An unknown one empties the mesh and is logged once,
    // not again in each of the five frames.
    sprite->setPictureName("");
    EXPECT_EQ(sprite->getSize(), Vec2(64, 32));
    const LogCapture log;
    sprite->setPictureName("absent.png");
    runFrames(5);
    EXPECT_EQ(log.count("absent.png"), 1);
    EXPECT_EQ(meshOf(sprite->object()).bounds().size, Vec3(0));
}

TEST_F(Sprites, AFullScreenSpriteFollowsTheWindow) {
    const auto whole = placeWith("Sprite2D: {zero: [0, 0]}, Sprite2DFullScreen: {}");
    const auto framed = place("{sprite: test/plain, components: {Sprite2DFullScreen: {}}}");
    Headless::get().resize(896, 384);
    runFrames();
    // Both sprites cover 1792 by 768 units. With its zero at the corner the far corner lies at the
    // full size, and with its zero in the middle at half of it.
    EXPECT_THAT(meshOf(whole).vertices[2], isNear({1792, 768, 0}));
    EXPECT_THAT(meshOf(framed).vertices[2], isNear({896, 384, 0}));
}

TEST_F(Sprites, ANumberReadsLeftToRightAroundItsObject) {
    const auto number = ResourceManager::createSpriteNumber2D(5, "num-");
    const float width = number->getSize().x;
    // The order matters: 7 after 120 shows that surplus digits go away, and 100 has equal digits
    // side by side. The last value is the largest 32-bit int, with ten digits.
    for (const int value : {120, 7, 100, 0, 2'147'483'647}) {
        number->setValue(value);
        const auto digits = number->object().getInTree<SpriteTextureMap2D>();
        std::string shown;
        for (const auto& digit : digits) {
            // The length of the text so far is the index of this digit. For 120 the three digits
            // stand at -1, 0 and 1 widths, and for 7 the only digit stands at 0.
            EXPECT_NEAR(digit->object().position().x, (shown.size() - (digits.size() - 1) / 2.0) * width,
                        0.01);
            EXPECT_EQ(digit->size.x, width) << "its frame is found";
            shown += digit->pictureName.at(4);
        }
        EXPECT_EQ(shown, std::to_string(value));
    }
    number->setValue(-1);
    EXPECT_TRUE(number->object().getInTree<SpriteTextureMap2D>().empty());
}

TEST_F(Sprites, FlipBooksRunTheirPasses) {
    // Each pair gives the fields and the pages then seen. Without other fields a book runs to the
    // last page and back, 12321, and stops. A delay of 5 outlasts the time watched, so nothing
    // follows it. A loop that only goes forward returns to 1 in the moment page 3 would be due,
    // hence 1212121. With switchOnTap one tap turns one page.
    const std::pair<const char*, const char*> cases[] = {
        {"AnimatedSprite: {lastCader: 3", "12321"},
        {"AnimatedSprite: {lastCader: 3, loop: true", "1232123"},
        {"AnimatedSprite: {lastCader: 3, loop: true, loopDelay: 5", "12321"},
        {"AnimatedSprite: {lastCader: 3, lastCaderDelay: 5", "123"},
        {"AnimatedSprite: {lastCader: 3, frontAndBack: false", "123"},
        {"AnimatedSprite: {lastCader: 3, frontAndBack: false, loop: true", "1212121"},
        {"AnimatedSprite: {lastCader: 3, switchOnTap: true", "2"},
        {"AnimatedSpriteCaders: {caders: [1, 3, 2]", "13231"},
    };
    for (const auto& [fields, expected] : cases) {
        // The fields come without their closing brace, because cadersName is added inside the same
        // map.
        const auto book =
            place(fmt::format("{{sprite: test/page-1, components: {{{}, cadersName: page-}}}}}}", fields));
        tap(book);
        // Endless books are cut to seven pages for the comparison, while those that stop have
        // fewer.
        EXPECT_EQ(pagesShown(book, 39).substr(0, 7), expected) << fields;
    }
}

TEST_F(Sprites, AFlipBookObeysAndSendsMessages) {
    const auto book = place(R"(
        sprite: test/page-3
        components:
          AnimatedSprite: {cadersName: page-, lastCader: 3, frontAndBack: false, loop: true,
                           messagesToStart: [GO], onLoopMessage: ROUND, messageToStop: ROUND})");
    // GO starts the book at page 1, whatever picture it had. At the end of the first round it
    // sends ROUND, which comes back to it as its own message to stop, so it rests on page 1 after
    // a single round.
    send("GO");
    EXPECT_EQ(pagesShown(book, 60), "121");
    EXPECT_EQ(count("ROUND"), 1);
    EXPECT_FALSE(book->get<AnimatedSprite>()->isPlaying());
}

TEST_F(Sprites, ASheetIsPlayedRowByRow) {
    const auto sheet =
        placeWith("MeshRenderer: {material: test}, AnimationCaders: {texSize: [256, 128], "
                  "cadersNumber: 3}, Sprite2D: {size: [100, 50], textureCoords: [0, 0, 0.25, 0.25]}");
    // A page lasts 0.1, and this half step puts each look in the middle of a page, away from the
    // moment of change.
    runFor(0.05);
    // Pages stand 102 apart across and 52 down. A third in the first row would begin at 204 and
    // end at 268, beyond the 256 of the texture, so it opens the second row. After three pages the
    // first returns.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(102, 0), Vec2(0, 52), Vec2(0, 0)}) {
        EXPECT_EQ(sheet->get<Sprite2D>()->TextureCoords(), (Rect{corner.x, corner.y, 64, 32}));
        runFor(0.1);
    }
}

TEST_F(Sprites, ABorderIsFittedToTheScreen) {
    const auto page = place(
        "{components: {Border: {}}, children: [{name: page-bg}, {name: tracery-1, position: [0, 600]}]}");
    // The background is scaled in height alone, while the piece above it is moved towards the
    // middle, from 600 to about 301.3.
    EXPECT_THAT(page->child(0)->localScale(), isNear({1, 0.5625, 1}, 1e-4f));
    EXPECT_NEAR(page->child(1)->position().y, 600 - 298.7, 0.1);
}

} // namespace
