#include "app/content.h"
#include "core/account.h"
#include "core/levels.h"
#include "engine/base/utf8.h"
#include "engine/storage/files.h"
#include "playing/playable.h"
#include "support/stage.h"

namespace {

int linesOnACard(const std::string& text) {
    constexpr int lettersInALine = 28;
    int lines = 1, used = -1;
    for (const std::string& word : Utf8::split(text, ' ')) {
        used += 1 + Utf8::length(word);
        if (used > lettersInALine) {
            ++lines;
            used = Utf8::length(word);
        }
    }
    return lines;
}

std::string saidAs(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

TEST(Levels, AreFoundByPositionIdAndScene) {
    EXPECT_EQ(LEVELS::GetLevelsCount(), 24);
    const RecordLevel* lake = LEVELS::GetLevel("scene-10");
    EXPECT_EQ(lake, LEVELS::GetLevel(18));
    EXPECT_EQ(lake, LEVELS::GetLevelByVisual("scene-10"));
    EXPECT_EQ(lake->video, ACCOUNT::ResourcesURL() + "video/ru/22.mp4");
    EXPECT_EQ(LEVELS::GetNextLevel("scene-10")->audio_fail, "scene10a-text-fail");
    EXPECT_EQ(LEVELS::GetPreviousLevel("scene-10")->pic, "pic-9A");

    for (const RecordLevel* none : {LEVELS::GetLevel(-1), LEVELS::GetLevel(24), LEVELS::GetLevel("scene-1a"),
                                    LEVELS::GetLevelByVisual("index"), LEVELS::GetNextLevel("scene-12A"),
                                    LEVELS::GetNextLevel("unknown"), LEVELS::GetPreviousLevel("scene-1"),
                                    LEVELS::GetPreviousLevel("unknown")})
        EXPECT_EQ(none, nullptr);
}

TEST(Levels, PlayGoesOnAfterTheFirstRunOfWins) {
    const std::pair<std::string, int> cases[] = {{"", 0},
                                                 {"*", 1},
                                                 {"*****.*", 5},
                                                 {"..*", 3},
                                                 {std::string(23, '*'), 23},
                                                 {std::string(24, '*'), 23},
                                                 {"." + std::string(23, '*'), 23}};
    for (const auto& [won, expected] : cases) {
        Files::remove("account.save");
        ACCOUNT::Reset();
        for (int index = 0; index < std::ssize(won); ++index)
            ACCOUNT::AddResults(LEVELS::GetLevel(index)->id, won[index] == '*');
        EXPECT_EQ(LEVELS::GetLastLevelIndex(), expected) << won;
    }
}

TEST(Levels, EveryCardOfEverySceneFitsAndIsReadAloudAsWritten) {
    const std::vector<Playable> scenes = Playable::all();
    EXPECT_GT(std::ranges::count(scenes, false, &Playable::story), 0); // The extras are in it too.
    for (const auto& [scene, controller, level, story, courses] : scenes)
        for (const auto& [text, voice] : {std::pair(level.txt_intro.ru, level.audio_intro),
                                          {level.txt_finish.ru, level.audio_finish},
                                          {level.txt_fail.ru, level.audio_fail}}) {
            if (text.empty() && voice.empty())
                continue; // A level that cannot be lost has no card for it.
            EXPECT_LE(linesOnACard(text), 6) << scene << ": " << text;
            // A line break that a card is given is read as a space.
            EXPECT_EQ(Files::read(Content::folder() / "voice" / (voice + ".txt")), saidAs(text) + "\n")
                << scene;
            EXPECT_TRUE(Resources::find(Resources::Kind::sound, "sounds/" + voice)) << scene << ": " << voice;
        }
}

TEST(Levels, AControllerThatNoClassRegistersStopsTheListOfScenesAtItsLine) {
    addResource(Resources::Kind::scene, "berries", R"(name: berries
components:
  GameBerris:
    ownLevel: {id: berries})");
    EXPECT_THAT([] { Playable::all(); }, testing::ThrowsMessage<DataError>(testing::EndsWith(
                                             "berries.yaml:3: there is no component 'GameBerris'")));
}

TEST(Levels, ASceneFileCanCarryItsOwn) {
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
    EXPECT_THAT(text, testing::HasSubstr(LEVELS::GetLevel(0)->txt_fail.ru +
                                         "\nid: " + LEVELS::GetLevel(1)->id + "\n"));
}
