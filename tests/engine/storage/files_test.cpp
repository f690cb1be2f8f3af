/*
 * Writes, reads, sets aside and names files in the test's working folder, then compares contents,
 * permissions and names with what a caller may count on. Reads answer with an empty optional where
 * there is nothing usable, and setting aside keeps the content under another name.
 */
#include "engine/storage/files.h"
#include "support/stage.h"
#include "support/time_limit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(Files, AnOwnerOnlyFileStaysSoWhateverLayThereBefore) {
    for (const auto durability : {Files::Durability::survivesPowerLoss, Files::Durability::cache}) {
        Files::write("secret", "old");
        // A leftover at the draft's name must neither stop the next write nor lend it its content
        // or permissions.
        Files::write("secret.draft", "left by a killed run");
        Files::write("secret", "new", Files::Access::ownerOnly, durability);

        EXPECT_EQ(Files::read("secret"), "new");
        EXPECT_EQ(fs::status("secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(Files::exists("secret.draft"));
    }
}

TEST(Files, ReadingGivesNothingForWhatIsMissingTooLongOrNoFile) {
    const TimeLimit limit(10); // A pipe that nobody writes into would otherwise hold the test for ever.
    Files::write("five", "12345");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    EXPECT_EQ(Files::read("five", 5), "12345");
    // The limit includes its own value: five bytes pass at 5 and fail at 4.
    EXPECT_EQ(Files::read("five", 4), std::nullopt);
    EXPECT_EQ(Files::read("missing"), std::nullopt);
    EXPECT_EQ(Files::read("."), std::nullopt);
    EXPECT_EQ(Files::read("pipe"), std::nullopt);
}

TEST(Files, SettingAsideKeepsEveryDamagedFile) {
    for (const char* content : {"first", "second"}) {
        Files::write("save", content);
        Files::setAside("save");
    }
    EXPECT_EQ(Files::read("save.damaged"), "first");
    // A second damaged file gets a number, so the first one is not overwritten.
    EXPECT_EQ(Files::read("save.damaged-2"), "second");
    EXPECT_FALSE(Files::exists("save"));
}

TEST(Files, OnlyPlainNamesAreKept) {
    EXPECT_EQ(Files::safeName("org.example.icon_2-b.png"), "org.example.icon_2-b.png");
    // Names that could leave the folder, contain a zero byte or are too long become file- and 16
    // hex digits. The length 3 is given because a plain literal would end at its zero byte.
    for (const std::string& name : std::vector<std::string>{"",
                                                            ".",
                                                            "..",
                                                            "../up",
                                                            "/etc/passwd",
                                                            "a\\b",
                                                            "https://host/a",
                                                            {"a\0b", 3},
                                                            std::string(300, 'x')})
        EXPECT_THAT(Files::safeName(name), testing::MatchesRegex("file-[0-9a-f]{16}")) << name;
    // The replacement depends on the name, so these two do not end up in one file.
    EXPECT_NE(Files::safeName("a/1"), Files::safeName("a/2"));
}
