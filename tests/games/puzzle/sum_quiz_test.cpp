/*
 * Plays a quiz that shows two sets of pictures and a third claimed to be their sum. The tests
 * judge the claim themselves by the pictures in the scene, then tap the button that is right or
 * wrong on purpose. Verdicts are read back from the stars and the gauge of lives.
 */
#include "core/account.h"
#include "core/sprites/sprite_texture_map_2d.h"
#include "engine/scene/scene.h"
#include "playing/levels.h"

#include <set>

namespace {

Ref<Game> startQuiz(std::string_view fields) {
    return startLevel("forest-school", fmt::format("components: {{GameMathSumm: {{{}}}}}", fields));
}

// A multiset keeps duplicates, so two pears differ from one.
std::multiset<std::string> picturesOn(const char* place) {
    std::multiset<std::string> pictures;
    for (const auto& picture : Scene::findByName(place)->getInTree<SpriteTextureMap2D>())
        pictures.insert(picture->getPictureName());
    return pictures;
}

bool claimIsTrue() {
    auto sum = picturesOn("place-1");
    // Merging into a multiset moves all elements over, equal ones too: {pear} and {apple, pear}
    // give {apple, pear, pear}.
    sum.merge(picturesOn("place-2"));
    return sum == picturesOn("place-3");
}

void answer(bool rightly) {
    // A true claim answered wrongly gives "no"; a false claim answered wrongly gives "yes",
    // because false equals false.
    Hand().tap(claimIsTrue() == rightly ? "button-yes" : "button-no");
}

TEST(SumQuiz, WhatIsShownAgreesWithTheVerdictEvenWhenNoSetIsLarger) {
    startQuiz(
        "maxCount: 100, nextRoundDelay: 0, onCorrectAudio: effects/tick, itemPicNames: [pear, apple.png],"
        "setProtos: [sums/set-1, sums/set-2, sums/set-3]");
    std::set<std::size_t> totals;
    for (int round = 0; round < 100; ++round) {
        totals.insert(picturesOn("place-1").size() + picturesOn("place-2").size());
        answer(true);
        runFor(0.3);
    }
    // A hundred rounds have to bring both totals and no other, so a pair adding up to more than 3
    // never appears.
    EXPECT_THAT(totals, testing::ElementsAre(2, 3));
    EXPECT_EQ(ACCOUNT::GetStars("forest-school"), 3);
}

TEST(SumQuiz, TheFifthMistakeLosesEvenInTheLastRound) {
    const auto game = startQuiz("maxCount: 5");
    // The fifth wrong answer also ends the last of the five rounds, and the loss has to take
    // precedence.
    for (const int stars : {2, 1, 1, 1, 0}) {
        runFor(1.2);
        answer(false);
        EXPECT_EQ(game->currStars(), stars);
    }
    Hand().awaitCard("MENU-FAIL");
}

TEST(SumQuiz, AnAnswerNeedsTheSetsAndAfterTheFirstRoundTheMessage) {
    const auto game = startQuiz("nextRoundDelay: 2, messageToStartRound: GO");
    Hand().tap("button-yes");
    EXPECT_EQ(gaugeText(), "5") << "nothing was asked yet";
    runFor(2);
    answer(false);
    EXPECT_EQ(gaugeText(), "4");

    // Three seconds exceed the nextRoundDelay of 2, so it is the message alone that is still
    // lacking.
    runFor(3);
    answer(false);
    EXPECT_EQ(gaugeText(), "4") << "the message has not come";
    game->SendMessage("GO");
    answer(false);
    EXPECT_EQ(gaugeText(), "3");

    // The message comes right after an answer, before the delay is over, so the sets on show are
    // still the answered ones.
    game->SendMessage("GO");
    answer(false);
    EXPECT_EQ(gaugeText(), "3") << "the old sets were answered already";
}

} // namespace
