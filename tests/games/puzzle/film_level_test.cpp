/*
 * Lets a cinema level run for five seconds, checks the one film it showed, and reads the stars
 * before and after the done button to prove that this tap, and not the viewing, wins.
 */
#include "core/account.h"
#include "engine/video/film.h"
#include "playing/levels.h"

namespace {

TEST(FilmLevel, ShowsTheFilmWholeWithControlsAndIsWonOnlyByTheScene) {
    const auto game = startLevel("forest-cinema");
    runFor(5);
    ASSERT_EQ(Film::history().size(), 1);
    const Film::Showing showing = Film::history().front();
    EXPECT_EQ(showing.source, "bramblenut-1.mp4");
    EXPECT_TRUE(showing.options.controls);
    EXPECT_EQ(showing.options.scaling, Film::Scaling::fit);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(ACCOUNT::GetStars("forest-cinema"), 0);

    Hand().tap("button-done");
    EXPECT_EQ(ACCOUNT::GetStars("forest-cinema"), 3); // Nothing in watching is rated.
}

} // namespace
