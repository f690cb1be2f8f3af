/*
 * Checks how mistakes turn into stars and where the count stops. Each case begins a new counter
 * with a limit, adds mistakes and reads the stars and the count.
 */
#include "games/common/mistake_counter.h"

namespace {

TEST(MistakeCounter, LosesAStarAtTheFirstAndTheSecondMistakeAndTheLastAtTheLimit) {
    struct Case {
        int limit, mistakes, stars;
    };
    // The limit goes before the usual steps: with a limit of 2 the second mistake takes both
    // remaining stars. With a limit of 5 one star lasts from the second mistake through the
    // fourth.
    for (const auto& [limit, mistakes, stars] : {Case{3, 0, 3},
                                                 {3, 1, 2},
                                                 {3, 2, 1},
                                                 {3, 3, 0},
                                                 {3, 4, 0},
                                                 {2, 1, 2},
                                                 {2, 2, 0},
                                                 {5, 2, 1},
                                                 {5, 4, 1},
                                                 {5, 5, 0}}) {
        MistakeCounter counter;
        counter.begin(limit, {});
        for (int mistake = 0; mistake < mistakes; ++mistake)
            counter.add();
        EXPECT_EQ(counter.stars(), stars) << mistakes << " of " << limit;
        EXPECT_EQ(counter.isUsedUp(), mistakes >= limit) << mistakes << " of " << limit;
        // Mistakes past the limit are not counted, so 4 of 3 still reads 3.
        EXPECT_EQ(counter.count(), std::min(mistakes, limit));
    }
}

TEST(MistakeCounter, AForgivenMistakeGivesItsStarBackButNoMoreThanThree) {
    MistakeCounter counter;
    counter.begin(3, {});
    counter.add(2);
    counter.add(-1);
    EXPECT_EQ(counter.stars(), 2);
    // The count stops at 0 instead of going to -4, so that forgiveness cannot be saved up for
    // later mistakes.
    counter.add(-5);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(counter.stars(), 3);
}

} // namespace
