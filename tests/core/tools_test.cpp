/*
 * Checks the small helpers: the Randomizer that deals values without repeats, and the Tools
 * functions that format durations and numbers, read numbers out of names and search by tag. The
 * Randomizer tests rest on properties that hold for any shuffle, so they need no fixed sequence.
 * Most of the others are tables of input and expected text. The duration test depends on localized
 * words and must wait for them before its first call.
 */
#include "core/localization.h"
#include "core/randomizer.h"
#include "core/tools.h"
#include "engine/platform/headless/headless.h"
#include "support/stage.h"

using testing::ElementsAre;

// The upper bound is excluded: a bag from 2 to 5 holds 2, 3 and 4. The order within a pass is
// free, but a value may not come back before the pass is over.
TEST(Randomizer, DealsEachValueOnceAPass) {
    Randomizer bag(2, 5);
    for (int pass = 0; pass < 20; ++pass)
        EXPECT_THAT((std::vector{bag.getRandom(), bag.getRandom(), bag.getRandom()}),
                    testing::UnorderedElementsAre(2, 3, 4));
}

TEST(Randomizer, NeverRepeatsItselfUnlessItMust) {
    for (const int count : {2, 3, 7}) {
        Randomizer bag(count);
        for (int draw = 0, last = -1; draw < 200; ++draw) {
            const int value = bag.GetRandom();
            // std::exchange hands back the previous draw while storing the new one, so neighbours
            // are compared across the border between two passes as well. With two values this
            // forces strict alternation.
            ASSERT_NE(value, std::exchange(last, value));
        }
    }
    // A range with no value or a single one cannot avoid repeats and gives 0, even for the empty
    // range that starts at 5.
    for (Randomizer bag : {Randomizer(0), Randomizer(1), Randomizer(5, 5)})
        EXPECT_THAT((std::vector{bag.GetRandom(), bag.GetRandom()}), ElementsAre(0, 0));

    // The list may have another size than the bag: with a bag of 9 and one word, the pick must
    // still fall inside the list.
    Randomizer bag(9);
    EXPECT_EQ(bag.pick(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(bag.pick(std::vector<std::string>{}), "");
}

TEST(Randomizer, WithAStreamOfItsOwnIgnoresTheGamesDraws) {
    const auto deal = [](int drawsBetween) {
        Random::seed(7);
        Randomizer bag(5, RandomStream(42));
        std::vector<int> dealt;
        // Twelve picks from five values run through two passes and into a third, so the reshuffles
        // must not touch the shared generator either.
        for (int draw = 0; draw < 12; ++draw) {
            for (int other = 0; other < drawsBetween; ++other)
                Random::integer(0, 100);
            dealt.push_back(bag.pick(std::vector{0, 1, 2, 3, 4}));
        }
        return dealt;
    };
    EXPECT_EQ(deal(0), deal(3));
}

TEST(Tools, SpellsOutDurations) {
    RecordLocalization::Init();
    // The unit words come from the localization, which becomes ready only after some frames.
    runUntil(RecordLocalization::IsReady);
    // Seconds are rounded up before they are split, so 44.2 gives 45, and 119.5 gives 02:00 and
    // not 01:60. Exactly 60 still counts as seconds. From days on, the first part carries the
    // whole brief text.
    const struct {
        float seconds;
        const char *brief, *spelled, *part1, *part2;
    } cases[] = {
        {44.2f, "45 сек", "45 секунд", "00", "45"},
        {60, "60 сек", "60 секунд", "00", "60"},
        {75, "01:15", "01 15", "01", "15"},
        {119.5f, "02:00", "02 00", "02", "00"},
        {2 * 3600 + 300, "2ч 05мин", "2 часа 05 минут", "2", "05"},
        {21 * 86400 + 11 * 3600, "21д 11ч", "21 день 11 часов", "21д 11ч", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::SecondsToString(c.seconds, true, false), c.brief);
        EXPECT_EQ(Tools::SecondsToString(c.seconds, false, true), c.spelled);
        std::string part1, part2;
        Tools::SecondsToString(c.seconds, part1, part2);
        EXPECT_EQ(part1, c.part1);
        EXPECT_EQ(part2, c.part2);
    }
}

// The number of decimals depends on the size: one for 12345, three for 123456 and two for 1234567.
// Round values such as 10000 show none.
TEST(Tools, ShortensLargeNumbers) {
    const std::pair<int, const char*> cases[] = {{9999, "9999"},       {10000, "10K"},       {12345, "12.3K"},
                                                 {123456, "123.456K"}, {999999, "999.999K"}, {1000000, "1M"},
                                                 {1234567, "1.23M"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Tools::IntToString(number), text);
}

TEST(Tools, FindsTheNumberInAName) {
    // The number has to be the last piece of the name, after a dash or an underscore and before an
    // extension, and -1 stands for none. A dash at the very start is a sign, so " -4 " gives -4.
    const std::pair<const char*, int> cases[] = {{"star-2", 2}, {"star-dot-3", 3}, {"7.png", 7},
                                                 {" -4 ", -4},  {"3-a", -1},       {"a-1 b", -1},
                                                 {"a-1_5", 5},  {"star", -1}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(Tools::getIndex(name), index) << name;

    // A name without a number sorts first, as its index is -1. Equal numbers are ordered by name,
    // since b-2 was listed before a-2, and 10 comes after 2 because numbers are compared, not
    // text.
    auto objects = build("children: [{name: b-2}, {name: a-2}, {name: c-10}, {name: plain}]")->children();
    std::vector<std::string> names;
    for (const Ref<Object>& object : Tools::SortByIndex(objects))
        names.push_back(object->name());
    EXPECT_THAT(names, ElementsAre("plain", "a-2", "b-2", "c-10"));
}

// Three decoys carry the same tag: an object outside the parent, the parent itself and an inactive
// child that comes first.
TEST(Tools, FindsATagOnlyOnActiveObjectsBelow) {
    build("{name: elsewhere, tag: ITEM}");
    const auto parent = build("{tag: ITEM, children: [{tag: ITEM, active: false}, {name: it, tag: ITEM}]}");
    EXPECT_EQ(Tools::FindObjectWithTag(parent, "ITEM")->name(), "it");
}

TEST(Tools, TheCacheBustingQueryCountsMinutes) {
    // One day and two minutes after the start of 2019 is 1440 + 2 minutes, and the 30 seconds are
    // dropped.
    Headless::get().setUtcDate({2019, 1, 2, 0, 2, 30});
    EXPECT_EQ(Tools::DefaultURLSfx(), "?p=1442");
}
