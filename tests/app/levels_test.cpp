/*
 * Checks the texts of the playable scenes against what can be shown and heard: each card with a
 * text or a voice must wrap into at most six lines, match the script of its voice and have its
 * sound. The last test pins the message for a component that no class registers.
 */
#include "app/content.h"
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

TEST(Levels, EveryCardOfEverySceneFitsAndIsReadAloudAsWritten) {
    const std::vector<Playable> scenes = Playable::all();
    EXPECT_GT(std::ranges::count(scenes, false, &Playable::story), 0); // The extras are in it too.
    for (const auto& [scene, controller, level, story, courses] : scenes)
        for (const auto& [text, voice] : {std::pair(level.txt_intro.ru, level.audio_intro),
                                          {level.txt_finish.ru, level.audio_finish},
                                          {level.txt_fail.ru, level.audio_fail}}) {
            // Both must be empty: a text without a voice, or a voice without a text, goes on to
            // the checks below.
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
