/*
 * Checks how text becomes glyph sprites: where they stand, what a character without a picture
 * does, and how labels and pictures change with the language. The fixture registers a small font
 * atlas with round widths, so the expected places can be worked out by hand. Text is made either
 * straight through FONT::getText or from a YAML description by way of place, and the sprites'
 * positions are then read back and compared. The two routes space lines differently, 83 units at
 * size 90 against 48 at size 45, so numbers from one table do not carry over to the other.
 */
#include "core/account.h"
#include "core/behaviour_fixture.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "core/sprites/test_atlas.h"
#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"

using FONT::Align;
using FONT::VAlign;
using testing::ElementsAre;

namespace {

/// A font in which A is 40 wide, B 30, i 10, ? 50, and I 20 by 60.
class Text : public BehaviourFixture {
protected:
    Text() {
        addAtlas("font-base", frame("font-0065", 40, 60) + frame("font-0066", 30, 60) +
                                  frame("font-0073", 20, 60) + frame("font-0105", 10, 60) +
                                  frame("font-0063", 50, 60) + frame("font-1071", 44, 60));
    }

    // Positions are rounded to hundredths so that the tests can compare them with plain equality.
    // They are read through position(), so the scale of a parent counts.
    static std::vector<Vec2> glyphs(Ref<Object> text) {
        std::vector<Vec2> places;
        for (const auto& glyph : text->getInTree<SpriteTextureMap2D>())
            places.push_back(glm::round(glyph->object().position() * 100.0f) / 100.0f);
        return places;
    }

    // At size 90 the widths of the atlas hold unscaled, which keeps the sums in the tables simple.
    static std::vector<Vec2> laidOut(std::string_view text, Align align, VAlign valign = VAlign::TOP) {
        return glyphs(FONT::getText(90, FONT::FontType::BASE, align, valign, text));
    }
};

// Small codes are not padded to one width: 7 and 65 both get two zeros in front, 105 gets one and
// 12345 none.
TEST(Font, NamesGlyphsByTheirCodes) {
    EXPECT_EQ(FONT::getPicName(7), "font-007.png");
    EXPECT_EQ(FONT::getPicName(U'A'), "font-0065.png");
    EXPECT_EQ(FONT::getPicName(U'i'), "font-0105.png");
    EXPECT_EQ(FONT::getPicName(12345), "font-12345.png");
}

// A glyph takes its width plus 6 and stands in the middle of that room. AB needs 46 + 36 = 82, so
// centred text starts at -41, with A at -41 + 23 = -18 and B at -41 + 46 + 18 = 23. The two blanks
// before Я take 32 together: 46 + 32 + 25 = 103. A backslash breaks the line as a newline does,
// and two newlines in a row still move down by one line.
TEST_F(Text, GlyphsStandWhereTheMetricsPutThem) {
    const struct {
        const char* text;
        Align align;
        VAlign valign;
        std::vector<Vec2> places;
    } cases[] = {
        {"AB", Align::CENTER, VAlign::TOP, {{-18, 0}, {23, 0}}},
        {"AB", Align::LEFT, VAlign::TOP, {{23, 0}, {64, 0}}},
        {"AB", Align::RIGHT, VAlign::TOP, {{-59, 0}, {-18, 0}}},
        {"A \u00a0Я", Align::LEFT, VAlign::TOP, {{23, 0}, {103, 0}}},
        {"A\n\nB", Align::CENTER, VAlign::TOP, {{0, 0}, {0, -83}}},
        {"A\\B", Align::CENTER, VAlign::MIDDLE, {{0, 41.5}, {0, -41.5}}},
        {"A\nB", Align::CENTER, VAlign::BOTTOM, {{0, 83}, {0, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidOut(c.text, c.align, c.valign), c.places) << c.text;
}

TEST_F(Text, AMissingGlyphKeepsTheRoomOfAQuestionMarkAndIsOneError) {
    const LogCapture log;
    // Each Z takes the 50 + 6 of a question mark, so A stands at 2 * 56 + 23 = 135. Two missing
    // glyphs and three more frames must still log one error.
    EXPECT_EQ(laidOut("ZZA", Align::LEFT).back(), Vec2(135, 0));
    runFrames(3);
    EXPECT_EQ(log.count("there is no picture 'font-0090.png'"), 1);
}

TEST_F(Text, WrappedLinesAreJustifiedButForAShortLastOne) {
    // At half size an A is 20 wide, words stand 10 apart, and lines 48.
    const struct {
        // Three words fill 80 of 100, and the spare 20 widens both gaps from 10 to 20. A last line
        // of 50 in 100 keeps its natural gap, but one of 142 in 150 is stretched to the edge.
        // Words that would fill the width exactly, 20 + 10 + 20 = 50, are still broken apart, and
        // a word wider than the line, such as AA in 30, stays whole. Here two backslashes do leave
        // an empty line.
        const char* text;
        int width;
        std::vector<Vec2> places;
    } cases[] = {
        {"A A A A A", 100, {{10, 0}, {50, 0}, {90, 0}, {10, -48}, {40, -48}}},
        {"A A", 50, {{10, 0}, {10, -48}}},
        {"AAA AAA", 150, {{10, 0}, {33, 0}, {56, 0}, {94, 0}, {117, 0}, {140, 0}}},
        {"AA A", 30, {{10, 0}, {33, 0}, {10, -48}}},
        {"A\\\\A", 100, {{10, 0}, {10, -96}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphs(place(fmt::format("text: {{all: '{}', size: 45, width: {}}}", c.text, c.width))),
                  c.places)
            << c.text;
}

TEST_F(Text, ARedrawKeepsUpWithTheScaleAndTheFadeOfItsParent) {
    const auto card = place("{scale: 0, children: [{text: {all: A, size: 45}}]}");
    const auto label = card->child(0)->get<ObjectText>();
    tween(card).fadeTo(0.25f).seconds(0.5f);
    runFor(0.1);
    // The text changes in the middle of the fade, so the new glyphs must join it and end at 0.25
    // like the old ones. Size 45 under a scale of 2 gives the same places as size 90.
    label->TextRus("AB");
    card->setLocalScale(Vec3(2));
    runFor(0.5);
    EXPECT_THAT(glyphs(card), ElementsAre(Vec2(-18, 0), Vec2(23, 0)));
    EXPECT_EQ(card->getInTree<SpriteTextureMap2D>().back()->getAlpha(), 0.25f);
    // A copy must show the same glyphs once, not a second set beside those it copied.
    EXPECT_EQ(glyphs(card->copy()), glyphs(card));
}

TEST_F(Text, AFontOfItsOwnBringsItsOwnMetrics) {
    addAtlas("wide", frame("font-0065", 90, 60) + frame("font-0073", 20, 60));
    // Size 75 on a base of 150 halves the A to 45, and the gap is 5, so the centres stand 50
    // apart.
    const auto text = place("components: {ObjectTextMaterial: {fontMaterial: wide, sizeBase: 150, size: 75, "
                            "text: AA, textRus: AA}}");
    EXPECT_THAT(glyphs(text), ElementsAre(Vec2(-25, 0), Vec2(25, 0)));
}

TEST_F(Text, TextsAndPicturesFollowTheLanguage) {
    addAtlas("test", frame("title", 1, 1) + frame("title-ru", 1, 1) + frame("title-ua", 1, 1));
    const auto label = place("text: {textRus: Я, text: AB}");
    const auto title = place("{sprite: test/title, components: {ObjectLocalized: {}}}")->copy(level);
    const auto choice =
        place("{components: {ObjectLocalizedComplex: {}}, children: [{name: a-ru}, {name: a-en}]}");
    const auto item = placeWith("ObjectInfo: {txt_rus: ёж, txt_eng: hedgehog, audio_rus: effects/tap, "
                                "audio_eng: effects/giggle}")
                          ->get<ObjectInfo>();
    // Ukrainian has a picture of its own, but the label, the choice of child and the item use what
    // they show in English.
    const std::pair<Language, const char*> cases[] = {{Language::Russian, "title-ru.png"},
                                                      {Language::English, "title.png"},
                                                      {Language::Ukrainian, "title-ua.png"}};
    for (const auto& [language, picture] : cases) {
        ACCOUNT::SetLanguage(language);
        runFor(0.3); // Past the time in which a sound is not played again.
        const bool russian = language == Language::Russian;
        EXPECT_EQ(glyphs(label).size(), russian ? 1u : 2u);
        EXPECT_EQ(title->get<SpriteTextureMap2D>()->pictureName, picture);
        EXPECT_EQ(choice->child(0)->isActive(), russian);
        EXPECT_EQ(choice->child(1)->isActive(), !russian);
        EXPECT_EQ(item->getText(), russian ? "ёж" : "hedgehog");
        EXPECT_EQ(item->PlayAudio()->clip->name(), russian ? "effects/tap" : "effects/giggle");
    }
    EXPECT_EQ(item->getTextLocalized().ru, "ёж");
    EXPECT_EQ(item->getTextLocalized().en, "hedgehog");
}

} // namespace
