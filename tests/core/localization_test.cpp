/*
 * Checks how texts are found by key, how a downloaded table is combined with the one that ships
 * with the game, and how labels follow the result. Init starts the loading and IsReady tells when
 * it has ended, whether the server answered, failed or stalled. The outcome is checked twice in
 * several tests, in the table in memory and in the cache file. A text can be looked up before
 * loading too, from a smaller built-in list.
 */
#include "core/account.h"
#include "core/localization.h"
#include "core/text_localized.h"
#include "engine/net/download.h"
#include "engine/storage/files.h"
#include "engine/ui/text_widget.h"
#include "support/bad_answers.h"
#include "support/full_disk.h"
#include "support/scratch_folder.h"
#include "support/stage.h"
#include "support/web_server.h"

namespace {

const std::string fileName = "org.example.bramblenuts.localizations.json";
const std::string tablePath = "resources/org.example.bramblenuts/" + fileName;

// The entry for "time" has no Ukrainian text on purpose: a result of "{time, свежее, }" then shows
// that the whole entry was replaced, not merged language by language. The entry "new" has a key
// and no texts.
std::string tableWhereTimeIs(const std::string& russian) {
    return R"({"list": [{"key": "time", "en": "time", "ru": ")" + russian + R"("}, {"key": "new"}]})";
}

std::string texts(const std::string& key) {
    return RecordLocalization::getStringLoc(key).ToString();
}

// Reads the file itself, in its plain form, so that a test can tell what was stored from what is
// merely in memory.
RecordLocalization::Table cachedTable() {
    return JsonStoreClass::LoadFromJson<RecordLocalization::TableFile>(fileName, false).value().list;
}

// The wait has a limit of 6, so even a server that never answers has to be given up within it. A
// failed ASSERT leaves only this function, and the calling test runs on.
void load() {
    RecordLocalization::Init();
    ASSERT_TRUE(runUntil(RecordLocalization::IsReady, 6));
}

class LocalizationFromAServer : public testing::Test {
protected:
    // The server is a member, so it already has its address when this body runs. The settings must
    // name it before the table is loaded, because the download address is built from them.
    LocalizationFromAServer() { writeFile("settings.yaml", "resourceServer: " + server.address()); }
    WebServer server;
};

} // namespace

TEST(Localization, FindsTheFirstEntryByKeyCaseOrEnglishText) {
    EXPECT_EQ(texts("sec"), "{sec, сек, }");
    EXPECT_EQ(texts("seconds"), "{seconds, секунд, }");
    EXPECT_EQ(texts("loading"), "{loading, загрузка, }");
    EXPECT_EQ(texts("MISTAKES"), "{MISTAKES, ОШИБКИ, }");
    // Mixed case matches no entry, and then the key itself stands in for all three languages.
    EXPECT_EQ(texts("Mistakes"), "{Mistakes, Mistakes, Mistakes}");
    // The entry is found although its key is in capitals, and its text is returned in the case of
    // the request. This has to work for Cyrillic letters as well as for Latin ones.
    EXPECT_EQ(RecordLocalization::FindStringLoc("big", {{.key = "BIG", .ru = "ЁЖ"}}).value().ru, "ёж");
}

TEST(Localization, TheShippedTableHasEveryTextInEveryLanguageAndNeedsNoNetwork) {
    load();
    EXPECT_EQ(Download::networkRequestCount(), 0);
    EXPECT_EQ(RecordLocalization::languages().value().size(), 3u);
    for (const StringLocalized& entry : cachedTable()) {
        EXPECT_THAT(entry.getStringSet(), testing::Each(testing::Ne(""))) << entry.key;
        // An earlier entry whose English text equals this key would hide this one.
        if (entry.key != "loading") {
            EXPECT_EQ(texts(entry.key), entry.ToString());
        }
    }
}

TEST(Localization, BecomesReadyWhenNothingCanBeWritten) {
    {
        // The disk is full only inside this block. The checks after it show that the table was
        // still loaded into memory while no cache file came into being.
        const FullDisk fullDisk;
        load();
    }
    EXPECT_EQ(RecordLocalization::getStringLoc("time").ua, "час");
    EXPECT_FALSE(Files::exists(fileName));
}

TEST(Localization, ADamagedCacheFallsBackToTheBuiltInResource) {
    const LogCapture failedDownload;
    // Nothing answers at this address, so with the cache cut off in the middle only the built-in
    // resource is left to load from.
    writeFile("settings.yaml", "resourceServer: http://127.0.0.1:1");
    writeFile(fileName, "{\"list\": [");
    load();
    EXPECT_EQ(RecordLocalization::getStringLoc("time").ua, "час");
}

TEST_F(LocalizationFromAServer, IsLaidOverTheBuiltInTableOnce) {
    server.serve(tablePath, tableWhereTimeIs("свежее"));
    int readyCount = 0;
    RecordLocalization::onReady.listen(Action::unowned([&] { ++readyCount; }));
    // This Init and the one inside load() must share one download: there is one request and one
    // ready notice in the end.
    RecordLocalization::Init();
    EXPECT_FALSE(RecordLocalization::IsReady());
    load();
    // The extra second gives a repeated request or notice time to show up before they are counted.
    runFor(1);

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(texts("time"), "{time, свежее, }");
    const auto cached = cachedTable();
    // Downloaded entries come first and the built-in ones with other keys follow: two from the
    // server and 30 kept make 32. The old entry for "time" is not among them.
    EXPECT_EQ(cached.at(1).key, "new");
    EXPECT_EQ(cached.at(2).key, "mistakes");
    EXPECT_EQ(cached.size(), 32u);
}

TEST_F(LocalizationFromAServer, AStalledFirstRunEndsWithTheShippedTable) {
    server.stall(tablePath);
    load();
    // The built-in list alone would leave the login pages and the consent screen showing their keys.
    EXPECT_EQ(texts("txt_login_title"), "{SIGN IN, ВХОД, ВХІД}");
    EXPECT_EQ(RecordLocalization::getStringLoc("txt_accept").ru, "СОГЛАШАЮСЬ");
    EXPECT_EQ(texts("time"), "{time, время, час}");
    EXPECT_EQ(RecordLocalization::FindStringLoc("txt_login_title", cachedTable()).value().ru, "ВХОД");
}

class LocalizationFromABadServer : public LocalizationFromAServer,
                                   public testing::WithParamInterface<BadAnswer> {};

// Runs once for each kind of bad answer. The copy from an earlier run must survive both in memory
// and on disk, although the good text is part of what the server was given.
TEST_P(LocalizationFromABadServer, KeepsTheLastGoodCopy) {
    writeFile(fileName, tableWhereTimeIs("прежнее"));
    answerBadly(server, tablePath, GetParam(), tableWhereTimeIs("свежее"));
    load();
    EXPECT_EQ(texts("time"), "{time, прежнее, }");
    EXPECT_EQ(cachedTable().at(0).ru, "прежнее");
}

INSTANTIATE_TEST_SUITE_P(, LocalizationFromABadServer, testing::ValuesIn(everyBadAnswer), badAnswerName);

TEST(TextLocalized, FollowsTheTableAndTheLanguageWhoeverElseWrites) {
    const auto widget =
        build("components: {TextWidget: {text: overtake}, TextLocalized: {}}")->get<TextWidget>();
    ACCOUNT::SetLanguage(Language::English);
    runFrames();
    // The component took its key from the widget's own text. That key is not in the built-in list,
    // so it stays on show until the shipped table is loaded.
    EXPECT_EQ(widget->text, "overtake");
    load();
    EXPECT_EQ(widget->text, "lead");
    ACCOUNT::SetLanguage(Language::Ukrainian);
    runFrames();
    EXPECT_EQ(widget->text, "відрив");
    // Text written by other code lasts only until the next frame, when the component puts its own
    // back.
    widget->setText("scribble");
    runFrames();
    EXPECT_EQ(widget->text, "відрив");
}

TEST(TextLocalized, ANewKeyIsWrittenAtOnce) {
    const Ref<Object> label = build("components: {TextWidget: {text: time}, TextLocalized: {}}");
    ACCOUNT::SetLanguage(Language::English);
    runFrames();
    label->get<TextLocalized>()->SetKey("mistakes");
    EXPECT_EQ(label->get<TextLocalized>()->Key(), "mistakes");
    EXPECT_EQ(label->get<TextWidget>()->text, "mistakes");
    ACCOUNT::SetLanguage(Language::Russian);
    // No frame runs between the change of language and the check, so SetKey itself has to write
    // the text in the new language.
    label->get<TextLocalized>()->SetKey("missed");
    EXPECT_EQ(label->get<TextWidget>()->text, "пропущено");
}
