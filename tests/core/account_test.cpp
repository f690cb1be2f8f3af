/*
 * Checks the saved account through its public calls and through the file itself. The helpers turn
 * the file back into its XML text, so a test can compare what was written, or plant a file and see
 * what is read from it. The account is shared state that loads on first use. Reset drops the copy
 * in memory, and the next getter that needs it reads the file again, which is how the tests tell
 * saved values from remembered ones. The later tests make saving fail, race or die halfway.
 */
#include "core/account.h"
#include "engine/base/errands.h"
#include "engine/base/random.h"
#include "engine/platform/headless/headless.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_claim.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The byte order mark of UTF-8. It stands in front of the encoded text and is not encoded itself,
// so it has to be cut off before decoding.
const std::string mark = "\xEF\xBB\xBF";

// Used both as the file to load and as the exact text expected from a save, so the order of the
// elements and the white space matter too.
const std::string playedAccount = R"(<?xml version="1.0" encoding="utf-16"?>
<RecordAccount xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <score>0</score>
  <results>
    <RecordResult>
      <scene_id>scene-1</scene_id>
      <stars>2</stars>
      <fails_inrow>1</fails_inrow>
      <first_win_time>0</first_win_time>
    </RecordResult>
  </results>
  <musicOn>false</musicOn>
  <soundOn>true</soundOn>
  <language>Ukrainian</language>
  <microphoneOn>false</microphoneOn>
  <puzzle_ixs>
    <int>1</int>
    <int>0</int>
  </puzzle_ixs>
  <xk>false</xk>
  <birthday>132223104000000000</birthday>
  <webStoreLoginState>SignedOut</webStoreLoginState>
</RecordAccount>)";

std::string savedDocument() {
    const std::string bytes = Files::read("account.save").value();
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    EXPECT_THAT(bytes, testing::StartsWith(mark));
    return Scramble::DecodeString(bytes.substr(mark.size())).value();
}

void expectSavingToFail() {
    EXPECT_THAT(
        [] { ACCOUNT::AddResults("scene-2", 1); },
        testing::ThrowsMessage<SaveError>(testing::StrEq("Could Not Serialize object to account.save")));
}

} // namespace

TEST(Account, IsSavedInItsExactForm) {
    // Asking for a value is enough to create the account and its file. With no results yet, their
    // element is left out altogether, so musicOn follows the score directly.
    EXPECT_TRUE(ACCOUNT::GetMusicState());
    EXPECT_THAT(savedDocument(), testing::HasSubstr("<score>0</score>\n  <musicOn>true</musicOn>"));

    ACCOUNT::SetMusicState(false);
    ACCOUNT::SetLanguage(Language::Ukrainian);
    ACCOUNT::SetPuzzle({1, 0});
    // A file time counts steps of 100 ns from the start of 1601: 13222310400 seconds times
    // 10000000 gives the number in the expected text.
    ACCOUNT::SetBirthday(Date{2020, 1, 1}.fileTime());
    ACCOUNT::SetWebStoreLoginState(RecordAccount::LoginState::SignedOut);
    // The setters above only change memory; these calls write the file. The win gives 2 stars, and
    // the 0 after it leaves them alone but counts as one fail in a row.
    ACCOUNT::AddResults("scene-1", 2);
    ACCOUNT::AddResults("scene-1", 0);
    EXPECT_EQ(savedDocument(), playedAccount);
}

TEST(Account, LoadsWhenFirstNeededButNotForTheLanguage) {
    writeFile("account.save", mark + Scramble::EncodeString(playedAccount));
    // Has to come first: the language is answered without loading, so the Ukrainian of the file is
    // not seen until GetStars below reads it.
    EXPECT_EQ(ACCOUNT::language(), Language::Russian);
    EXPECT_EQ(ACCOUNT::GetStars(), 2);
    EXPECT_EQ(ACCOUNT::GetLocalSuffix(), "-ua");
    EXPECT_EQ(ACCOUNT::Birthday(), 132223104000000000);
    EXPECT_THAT(ACCOUNT::GetPuzzle(), testing::ElementsAre(1, 0));

    // Set but not saved, so the reset loses it and the last line finds the false of the file
    // again.
    ACCOUNT::SetMusicState(true);
    ACCOUNT::Reset();
    Headless::get().device.language = "uk";
    EXPECT_EQ(ACCOUNT::language(), Language::Ukrainian);
    EXPECT_FALSE(ACCOUNT::GetMusicState());
}

TEST(Account, KeepsTheBestStarsAndCountsFailsSinceTheLastWin) {
    // A finish of 0 adds a fail and keeps the stars; a finish with stars clears the fails, even if
    // it is worse than the best, as 1 after 2 is.
    const struct {
        int finish, stars, fails;
    } steps[] = {{0, 0, 1}, {0, 0, 2}, {2, 2, 0}, {0, 2, 1}, {1, 2, 0}, {3, 3, 0}};
    for (const auto& step : steps) {
        ACCOUNT::AddResults("scene-1", step.finish);
        EXPECT_EQ(ACCOUNT::GetStars("scene-1"), step.stars);
        EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-1"), step.fails);
    }
    // A negative result adds no stars and does not count as solved, so the sum is 3 + 14 = 17 over
    // two solved levels.
    ACCOUNT::AddResults("lost", -1);
    ACCOUNT::AddResults("rich", 14);
    EXPECT_EQ(ACCOUNT::GetSolvedNumber(), 2);
    EXPECT_EQ(ACCOUNT::GetStars(), 17);
    EXPECT_EQ(ACCOUNT::GetLevel(), 2);
    EXPECT_EQ(ACCOUNT::GetFailsInRow("unplayed"), 0);
}

TEST(Account, CountsReadFromTheFileAreBoundToWhatTheGameStores) {
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        // Scores are kept at 0 or more, stars within 0 to 3 and fails within 0 to 1000. The
        // extreme values of int check that the bounds hold without overflow.
        int score, stars, fails;
        int boundScore, boundStars, boundFails;
    } cases[] = {{-7, 99, -1, 0, 3, 0}, {least, least, most, 0, 0, 1000}, {most, -1, least, most, 0, 0}};
    for (const auto& c : cases) {
        std::string document = playedAccount;
        // Replaces the text between the first opening tag of this name and the next "<". The place
        // is looked up each time because a new number may differ in length from the old one. The
        // element has to be in the document.
        const auto set = [&](const std::string& element, int value) {
            const std::string old = fmt::format("<{}>", element);
            const std::size_t start = document.find(old) + old.size();
            document.replace(start, document.find('<', start) - start, std::to_string(value));
        };
        set("score", c.score);
        set("stars", c.stars);
        set("fails_inrow", c.fails);
        writeFile("account.save", mark + Scramble::EncodeString(document));
        // Drops the account loaded in the previous round; otherwise the getters would not look at
        // the new file.
        ACCOUNT::Reset();
        EXPECT_EQ(ACCOUNT::GetScore(), c.boundScore);
        EXPECT_EQ(ACCOUNT::GetStars("scene-1"), c.boundStars);
        EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-1"), c.boundFails);
    }
}

TEST(Account, ALevelThatTheFileHoldsManyTimesCountsOnceWithItsBest) {
    const auto result = [](const char* level, int stars) {
        return fmt::format(
            "<RecordResult><scene_id>{}</scene_id><stars>{}</stars><fails_inrow>0</fails_inrow>"
            "<first_win_time>0</first_win_time></RecordResult>",
            level, stars);
    };
    std::string results;
    for (int copy = 0; copy < 20; ++copy)
        results +=
            result("scene-3", copy % 3 + (copy == 7 ? 9 : 0)) + (copy == 4 ? result("scene-1", 1) : "");
    std::string document = playedAccount;
    // 9 is the length of the opening tag, so the new entries replace just what lies between the
    // tags.
    const std::size_t start = document.find("<results>") + 9;
    document.replace(start, document.find("</results>") - start, results);
    writeFile("account.save", mark + Scramble::EncodeString(document));

    EXPECT_EQ(ACCOUNT::GetStars(), 4);
    EXPECT_EQ(ACCOUNT::GetStars("scene-3"), 3);
    EXPECT_EQ(ACCOUNT::GetSolvedNumber(), 2);
    ACCOUNT::Save();
    const std::string saved = savedDocument();
    // The first and the last find agree only if the level is written once. It keeps the place of
    // its first entry, ahead of scene-1.
    EXPECT_EQ(saved.find("scene-3"), saved.rfind("scene-3"));
    EXPECT_LT(saved.find("scene-3"), saved.find("scene-1"));
}

TEST(Account, AFileReachedThroughALinkIsSetAsideUnread) {
    Files::makeFolder("elsewhere");
    const std::string played = mark + Scramble::EncodeString(playedAccount);
    writeFile("elsewhere/account.save", played);
    ASSERT_EQ(symlink("elsewhere/account.save", "account.save"), 0);
    // The file behind the link holds 2 stars, so 0 shows that it was not read.
    EXPECT_EQ(ACCOUNT::GetStars(), 0);
    // The link itself was renamed, still with its old target, and the file it points to keeps its
    // bytes. The fresh account is then written under the old name.
    EXPECT_EQ(std::filesystem::read_symlink("account.save.damaged"), "elsewhere/account.save");
    EXPECT_EQ(Files::read("elsewhere/account.save"), played);
    EXPECT_THAT(savedDocument(), testing::HasSubstr("<musicOn>true</musicOn>"));
}

TEST(Account, AwardsAddUpToTheWholeOverThreeStars) {
    // An award is the share for the new stars less the share already given: 100 - 33 = 67 and 100
    // - 66 = 34. Steps of one star give 33, 33 and 34, the whole 100 with nothing lost to
    // rounding. Playing again without more stars still earns a third of the score, 66 / 3 = 22,
    // but no items.
    const struct {
        int stars, starsLast, score, items;
    } cases[] = {{1, 0, 33, 33}, {2, 0, 66, 66}, {3, 0, 100, 100},
                 {3, 1, 67, 67}, {3, 2, 34, 34}, {2, 2, 22, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ACCOUNT::GetScore(100, c.stars, c.starsLast), c.score);
        EXPECT_EQ(ACCOUNT::GetItemCount(100, c.stars, c.starsLast), c.items);
    }
}

TEST(Account, AnUnreadableFileIsSetAsideForAFreshOne) {
    const std::string damaged =
        Scramble::EncodeString("<RecordAccount><language>Elvish</language></RecordAccount>");
    writeFile("account.save", damaged);
    EXPECT_TRUE(ACCOUNT::GetSoundState());
    // Set aside byte for byte, so nothing the player had is lost when the fresh file takes its
    // name.
    EXPECT_EQ(Files::read("account.save.damaged"), damaged);
    EXPECT_THAT(savedDocument(), testing::HasSubstr("<language>Unknown</language>"));
}

TEST(Account, AFullDiskKeepsTheOldFileAndTheNewResult) {
    ACCOUNT::AddResults("scene-1", 3);
    const std::string before = savedDocument();
    {
        const FullDisk fullDisk;
        expectSavingToFail();
    }
    // The old file is untouched and the half-made draft is gone, so the failure leaves no trace on
    // the disk.
    EXPECT_EQ(savedDocument(), before);
    EXPECT_FALSE(Files::exists("account.save.draft"));
    ACCOUNT::Save();
    ACCOUNT::Reset();
    // The sum is 3 from before and 1 from the result whose saving failed. The reset makes sure
    // that it is read from the file and not from memory.
    EXPECT_EQ(ACCOUNT::GetStars(), 4);
}

TEST(Account, AReadOnlyFolderKeepsTheOldFile) {
    ACCOUNT::AddResults("scene-1", 3);
    const std::string before = savedDocument();
    const ReadOnlyFolder readOnly;
    expectSavingToFail();
    EXPECT_EQ(savedDocument(), before);
}

TEST(Account, AChoiceSavedBesideNeverLandsAfterALaterResult) {
    for (int round = 0; round < 20; ++round) {
        ACCOUNT::SetMusicState(round % 2 == 0);
        // This save may still be waiting when AddResults writes its own. If it landed afterwards,
        // it would put back a file without the new level, and the check of the stars after the
        // reset would fail. The rounds repeat the race with changing values.
        ACCOUNT::SaveSoon();
        const std::string level = fmt::format("scene-{}", round + 1);
        ACCOUNT::AddResults(level, round % 3 + 1);
        ACCOUNT::SetSoundState(round % 2 == 0);
        ACCOUNT::SaveSoon();
        // Follows right after SaveSoon, so the reset must not lose a choice that is still on its
        // way to the file.
        ACCOUNT::Reset();
        EXPECT_EQ(ACCOUNT::GetStars(level), round % 3 + 1);
        EXPECT_EQ(ACCOUNT::GetSoundState(), round % 2 == 0);
    }
}

TEST(Account, AChoiceThatCannotBeSavedIsAWarning) {
    ACCOUNT::GetStars(); // Made while the folder can be written.
    const LogCapture log;
    const int errorsBefore = Log::errorCount();
    {
        const ReadOnlyFolder readOnly;
        ACCOUNT::SetMusicState(false);
        ACCOUNT::SaveSoon();
        // The save has to be tried while the folder is still read-only, so it is finished before
        // the scope ends.
        Errands::finishAll();
    }
    EXPECT_EQ(log.count("Could Not Serialize object to account.save"), 1);
    // Nobody waits for this save, so its failure is logged without an exception and without
    // raising the count of errors.
    EXPECT_EQ(Log::errorCount(), errorsBefore);
}

TEST(Account, AFirstRunOnAFullDiskCanStillBePlayed) {
    const FullDisk fullDisk;
    // The fresh account cannot be written either, but a getter must not throw for that, unlike
    // AddResults.
    EXPECT_EQ(ACCOUNT::GetStars(), 0);
    EXPECT_TRUE(ACCOUNT::GetMusicState());
}

TEST(Account, SurvivesBeingKilledWhileSaving) {
    const auto saveNext = [] {
        // Score and puzzle change together, and the 300 numbers repeat the score. A file mixed
        // from two saves, or cut short, would not agree with itself.
        ACCOUNT::AddScore(1);
        ACCOUNT::SetPuzzle(std::vector<int>(300, ACCOUNT::GetScore()));
        ACCOUNT::Save();
    };
    // The kills are spread over a whole save, however long one takes on this machine.
    const auto start = std::chrono::steady_clock::now();
    saveNext();
    const auto saveMicroseconds = (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1);
    // The bounds keep the range of delays useful if the one measured save was unusually quick or
    // slow.
    const int latestKill = std::clamp(static_cast<int>(saveMicroseconds), 6000, 40000);
    int draftsLeft = 0;
    for (int run = 0; run < 200; ++run) {
        const int before = ACCOUNT::GetScore();
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveNext();
        // Run by both processes. In the saver it ends the pipe after the first save; in the parent
        // it closes the spare writing end, without which the read below would wait forever.
        close(begun[1]);
        // The saver never leaves this loop, so only the parent goes on to the checks.
        while (saver == 0)
            saveNext();
        // The pipe ends once the saver has finished one save, so the kill finds it at the next.
        char nothing;
        ASSERT_EQ(read(begun[0], &nothing, 1), 0);
        close(begun[0]);
        usleep(Random::integer(0, latestKill));
        kill(saver, SIGKILL);
        // Waits until the saver is really gone, so the files no longer change while they are
        // examined.
        waitpid(saver, nullptr, 0);
        if (Files::exists("account.save.draft")) {
            ++draftsLeft;
            // A kill can leave the draft behind. Claiming the folder clears it away, which the
            // next line checks.
            ASSERT_FALSE(FolderClaim(".").heldElsewhere()); // As the game claims its folder at start.
            ASSERT_FALSE(Files::exists("account.save.draft"));
        }

        ACCOUNT::Reset();
        // The saver worked on its own copy of the memory, so the parent learns the new score only
        // from the file. It is higher than before because at least one save was finished before
        // the kill.
        ASSERT_GT(ACCOUNT::GetScore(), before);
        ASSERT_EQ(ACCOUNT::GetPuzzle(), std::vector<int>(300, ACCOUNT::GetScore()));
    }
    EXPECT_GT(draftsLeft, 0); // Or the kills never came during a write.
}
