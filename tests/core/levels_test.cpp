/*
 * Looks up the entries of a table of 24 levels, derives the level to play next from stored
 * results, reads a level from YAML and exports the Russian texts. Lookups return pointers, so
 * equal pointers mean the same entry, and null means that nothing matched. ACCOUNT and LEVELS work
 * as a pair here: results are added to the first, and the second computes its index from them.
 */
#include "core/account.h"
#include "core/levels.h"
#include "engine/storage/files.h"
#include "support/stage.h"

TEST(Levels, AreFoundByPositionIdAndScene) {
    EXPECT_EQ(LEVELS::GetLevelsCount(), 24);
    const RecordLevel* lake = LEVELS::GetLevel("scene-10");
    EXPECT_EQ(lake, LEVELS::GetLevel(18));
    EXPECT_EQ(lake, LEVELS::GetLevelByVisual("scene-10"));
    EXPECT_EQ(lake->video, ACCOUNT::ResourcesURL() + "video/ru/22.mp4");
    EXPECT_EQ(LEVELS::GetNextLevel("scene-10")->audio_fail, "scene10a-text-fail");
    EXPECT_EQ(LEVELS::GetPreviousLevel("scene-10")->pic, "pic-9A");

    // With 24 levels the valid positions are 0 to 23, so -1 and 24 lie just outside. Asking for a
    // neighbour gives null past an end of the list as well as for an id that is not in it.
    for (const RecordLevel* none : {LEVELS::GetLevel(-1), LEVELS::GetLevel(24), LEVELS::GetLevel("scene-1a"),
                                    LEVELS::GetLevelByVisual("index"), LEVELS::GetNextLevel("scene-12A"),
                                    LEVELS::GetNextLevel("unknown"), LEVELS::GetPreviousLevel("scene-1"),
                                    LEVELS::GetPreviousLevel("unknown")})
        EXPECT_EQ(none, nullptr);
}

TEST(Levels, PlayGoesOnAfterTheFirstRunOfWins) {
    // In each string a star is a won level and a dot a lost one, from position 0 on. Losses before
    // the first win are skipped: "..*" has its first win at 2, so play goes on at 3. Later wins do
    // not count: "*****.*" stops at 5. The result is held at 23, the last position, even after 24
    // wins.
    const std::pair<std::string, int> cases[] = {{"", 0},
                                                 {"*", 1},
                                                 {"*****.*", 5},
                                                 {"..*", 3},
                                                 {std::string(23, '*'), 23},
                                                 {std::string(24, '*'), 23},
                                                 {"." + std::string(23, '*'), 23}};
    for (const auto& [won, expected] : cases) {
        // Both the saved file and the account in memory are cleared, so that no result of the
        // previous case counts in this one.
        Files::remove("account.save");
        ACCOUNT::Reset();
        for (int index = 0; index < std::ssize(won); ++index)
            ACCOUNT::AddResults(LEVELS::GetLevel(index)->id, won[index] == '*');
        EXPECT_EQ(LEVELS::GetLastLevelIndex(), expected) << won;
    }
}

TEST(Levels, ASceneFileCanCarryItsOwn) {
    // A plain string fills only the Russian text, while a map names its languages. ToString prints
    // English, Russian and Ukrainian in that order, with nothing between the commas for a missing
    // one.
    const auto level = readAs<RecordLevel>(
        Data::parse("{id: extra, txt_title: Каток, txt_intro: {ru: Вперёд, en: Go}, timeGold: 5}", "test"));
    EXPECT_EQ(level.txt_title.ToString(), "{, Каток, }");
    EXPECT_EQ(level.txt_intro.ToString(), "{Go, Вперёд, }");
    EXPECT_EQ(level.timeGold, 5);
}

TEST(Levels, TheExportAppendsTheRussianTexts) {
    Files::write("text-tasks-ru.txt", "earlier\n");
    build("components: {TMP_ExportLevels: {}}");
    runFrames();
    const std::string text = Files::read("text-tasks-ru.txt").value();
    EXPECT_THAT(text, testing::StartsWith("earlier\nLevels:\n\nid: scene-1\ntitle: БЕГ ПО ЛЕСУ\nintro: "));
    EXPECT_THAT(text, testing::EndsWith("\nfail: " + LEVELS::GetLevel(23)->txt_fail.ru + "\n"));
    // Entries follow each other without a blank line, so the next id comes right after the
    // previous fail text.
    EXPECT_THAT(text, testing::HasSubstr(LEVELS::GetLevel(0)->txt_fail.ru +
                                         "\nid: " + LEVELS::GetLevel(1)->id + "\n"));
}
