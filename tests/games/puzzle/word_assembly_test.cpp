/*
 * Checks how words are mixed, which letters become loose patches, and how dragging patches spells
 * the word again. The mixer is called directly, while the assembly runs in a level made by
 * startWords. There the patches are read from left to right, so that spelled() gives the letters
 * as the player sees them.
 */
#include "games/puzzle/word_assembly.h"

#include "core/account.h"
#include "core/text/object_info.h"
#include "engine/base/utf8.h"
#include "flow/hud/progress_bar.h"
#include "games/puzzle/puzzle_table.h"
#include "games/puzzle/word_mixer.h"

namespace {

TEST(WordMixer, MixesInLowerCaseAndGivesUpAfterFiveAttempts) {
    const struct {
        const char *word, *mixed;
        int attempts;
    } cases[] = {{"", "", 1}, {"Я", "я", 1}, {"ДА", "ад", 1}, {"жжжж", "жжжж", 5}};
    // Letters that are all alike cannot be mixed, so "жжжж" uses up the five attempts and comes
    // back unchanged. The count has to be read before the next Mix replaces it.
    for (const auto& [word, mixed, attempts] : cases) {
        EXPECT_EQ(WordMixer::Mix(word), mixed);
        EXPECT_EQ(WordMixer::iteration, attempts) << word;
    }
    // The draw is random, hence the repeats. The four accepted orders all move the first letter
    // away; "дмо" is not among them.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_THAT(WordMixer::Mix("ДОМ"), testing::AnyOf("одм", "омд", "мод", "мдо"));
    EXPECT_TRUE(WordMixer::checkWordSet("икдом", "домик"));
    EXPECT_FALSE(WordMixer::checkWordSet("икмдо", "домик"));
}

TEST(WordMixer, EveryStrategyKeepsTheLetters) {
    for (const auto mix :
         {WordMixer::Mix1, WordMixer::Mix2, WordMixer::Mix3, WordMixer::Mix4, WordMixer::Mix5}) {
        // Compared as decoded letters, because a Cyrillic letter takes two bytes in UTF-8 and a
        // mix of bytes could break it.
        for (const std::string word : {"", "я", "колокольчик"})
            EXPECT_TRUE(std::ranges::is_permutation(Utf8::decode(mix(word)), Utf8::decode(word))) << word;
        EXPECT_NE(mix("абвгдежзик"), "абвгдежзик");
    }
    EXPECT_EQ(WordMixer::Mix5("да"), "ад");
    // Of equal values the last index is returned, and -1 if there is none.
    EXPECT_EQ(WordMixer::getIndex(std::vector{4, 7, 4}, 4), 2);
    EXPECT_EQ(WordMixer::getIndex(std::vector{4, 7, 4}, 5), -1);
}

Ref<GameWordAssemble> startWords(std::string_view fields) {
    return startPuzzle("GameWordAssemble",
                       fmt::format("patchProto: patch, fontMaterial: font-base, {}", fields), "",
                       "{name: WORD, position: [70, 0, -20]}, {template: bars/row}, "
                       "{name: patch, tag: PATCH, sprite: interface/star-dot, active: false}")
        .as<GameWordAssemble>();
}

std::vector<Ref<Object>> patches() {
    auto found = Scene::findAllByTag("PATCH");
    // A swap changes positions, so the order on screen is taken from x.
    std::ranges::sort(found, {}, [](const Ref<Object>& patch) { return patch->position().x; });
    return found;
}

std::string spelled() {
    std::string text;
    for (const Ref<Object>& patch : patches())
        text += patch->get<ObjectInfo>()->txt_rus;
    return text;
}

TEST(WordAssembly, PatchesStandApartOnDifferentLettersAndNeverOnASpace) {
    const auto game = startWords("words: [колокольчик]");
    const std::u32string word = U"ааб в гдд";
    for (int draw = 0; draw < 50; ++draw) {
        auto chosen = game->getIndexes(Utf8::encode(word)).value();
        std::ranges::sort(chosen);
        ASSERT_EQ(chosen.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(word[chosen[i]], U' ');
            // The remainder pairs the last with the first, so all three pairs are checked. Indexes
            // 0, 2 and 4 would do; 0 and 1 are adjacent and both "а".
            EXPECT_GE(std::abs(chosen[i] - chosen[(i + 1) % 3]), 2);
            EXPECT_NE(word[chosen[i]], word[chosen[(i + 1) % 3]]);
        }
    }
    // With one letter throughout, different letters are impossible, and three places are still
    // chosen.
    EXPECT_EQ(game->getIndexes("ааааааа")->size(), 3u);
}

TEST(WordAssembly, SkipsShortWordsAndSwapsWithinTwoThirdsOfALetter) {
    const LogCapture log;
    startWords(R"(mixCount: 2, words: [лист, "Д   А", "я    ", "  но "])");
    // "лист" has four characters, and "я    " has five but a single letter. The two words left
    // have two letters each, which can be mixed in one way only.
    EXPECT_EQ(log.count("WORD TOO SHORT!"), 2);
    runFor(0.6);
    ASSERT_EQ(spelled(), "АД");
    EXPECT_THAT(patches()[0]->position(), isNear({-30, 0, -21}));
    // The patches are 200 apart and a letter is 50 wide, so the reach is about 33. A pull of 164
    // stops 36 short of the other patch, one of 170 only 30 short.
    dragBy({-30, 0}, {164, 0});
    runFor(0.4);
    EXPECT_EQ(spelled(), "АД");
    dragBy({-30, 0}, {170, 0});
    runFor(1.5);
    ASSERT_EQ(spelled(), "он");
    EXPECT_EQ(Scene::findByName("PROGRESS")->get<ProgressBar>()->GetCount(), 2);

    // Neighbours change places once, however long one is held between them.
    const Vec2 first = patches()[0]->position();
    Hand hand;
    hand.press(first);
    runFrames(2);
    // Held 30 from its old place and 20 from the neighbour's, the patch is within reach of both,
    // so swapping could repeat in each frame.
    hand.move(first + Vec2(30, 0));
    runFor(0.5);
    // The leftmost patch is now the neighbour, which has moved into the first place.
    EXPECT_NEAR(patches()[0]->position().x, first.x, 0.1);
    EXPECT_EQ(ACCOUNT::GetStars("table"), 0);
    hand.lift();
    runFor(0.4);
    EXPECT_EQ(ACCOUNT::GetStars("table"), 1);
}

} // namespace
