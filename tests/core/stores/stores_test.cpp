/*
 * Checks how records are written, read back, scrambled and downloaded, as XML and as JSON. Saving
 * and loading pass through files in the scratch folder, and several tests feed text straight to
 * the parsers. Readers give an optional value: unknown or absent fields are accepted, but a
 * damaged document gives nothing, not a half-filled record. When no file is there, built-in
 * resources can take its place, and downloads report through a callback. The exact bytes of the
 * plain forms are fixed here, so a change of format shows at once.
 */
#include "core/account.h"
#include "core/quest_records.h"
#include "core/stores/json_store.h"
#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "support/scratch_folder.h"
#include "support/stage.h"
#include "support/web_server.h"

namespace {

using Texts = SerializableList<StringLocalized>;
// The UTF-8 byte order mark, which the stores put at the start of their files.
const std::string mark = "\xEF\xBB\xBF";

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

} // namespace

TEST(Scramble, KeepsEveryOtherByteAndOnlyAscii) {
    EXPECT_EQ(Scramble::DecodeString("SAFpAg=="), "Hi");   // H 01 i 02
    EXPECT_EQ(Scramble::DecodeString("SAFpAiE="), "Hi");   // An odd last byte is dropped.
    EXPECT_EQ(Scramble::DecodeString("0AFp\nAg=="), "?i"); // D0 01 i 02
    // One question mark stands for the whole letter, although it takes two bytes in UTF-8.
    EXPECT_EQ(Scramble::DecodeString(Scramble::EncodeString("aЖb")), "a?b");
    EXPECT_EQ(Scramble::GetBase64("Hi!"), "SGkh");

    const std::string first = Scramble::EncodeString("ten bytes.");
    // Ten bytes with a filler after each make 20, and Base64 writes each started group of three as
    // four characters: 7 times 4 is 28. The fillers vary, so encoding the same text again gives
    // another result.
    EXPECT_EQ(first.size(), 28u);
    EXPECT_NE(first, Scramble::EncodeString("ten bytes."));
    // Refused in turn are missing padding, a character outside the alphabet, padding alone, data
    // after the padding, and letters that are not ASCII.
    for (const char* damaged : {"SAFpAg", "SAF*Ag==", "=", "SAFpAg==SAFp", "Жж"})
        EXPECT_EQ(Scramble::DecodeString(damaged), std::nullopt) << damaged;
}

TEST(XmlStore, WritesThePlainFormByteForByte) {
    // An empty text and an empty list are both written as a closed element, not left out. The file
    // ends without a newline.
    XMLStoreClass::SaveToXml(RecordArena{"a<b&ё", "", 2, {{"nut", 3, -4}}, {}}, "arena.xml");
    EXPECT_EQ(Files::read("arena.xml"), mark + R"(<?xml version="1.0" encoding="utf-8"?>
<RecordArena xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <id>a&lt;b&amp;ё</id>
  <visual />
  <requireStars>2</requireStars>
  <awards>
    <RecordAward>
      <item_id>nut</item_id>
      <item_count>3</item_count>
      <score>-4</score>
    </RecordAward>
  </awards>
  <time_per_star />
</RecordArena>)");

    const auto loaded = XMLStoreClass::LoadFromXml<RecordArena>("arena.xml");
    EXPECT_EQ(loaded.value().id, "a<b&ё");
    // Awards are counted from 1, so 2 is already past the single one here.
    EXPECT_EQ(loaded->getAward(1)->score, -4);
    EXPECT_EQ(loaded->getAward(2), nullptr);

    // Saving null removes the file instead of writing an empty document.
    XMLStoreClass::SaveToXml(nullptr, "arena.xml");
    EXPECT_FALSE(Files::exists("arena.xml"));
}

TEST(JsonStore, WritesThePlainFormByteForByte) {
    // The writer puts a line break between "}," and "{" wherever they meet, even inside a text,
    // and the reader takes it out again. A real line break in a text is written as an escape, so
    // the two cannot be confused.
    JsonStoreClass::SaveToJson(Texts{{{"a", "x\n\"y\"", "", "ё"}, {"b", "},{", "", ""}}}, "texts.json",
                               false);
    EXPECT_EQ(Files::read("texts.json"), mark + R"({"list":[{"key":"a","en":"x\n\"y\"","ua":"","ru":"ё"},
{"key":"b","en":"},
{","ua":"","ru":""}]})");
    EXPECT_EQ(JsonStoreClass::LoadFromJson<Texts>("texts.json", false).value().list.at(1).en, "},{");
}

TEST(Stores, AnyCharacterSurvivesTheScrambledForm) {
    // Scrambling alone would turn letters beyond ASCII into question marks, so the stores must
    // write them in ASCII form first. The key of a single space shows that white space is not
    // trimmed away.
    const StringLocalized text{" ", "a\"<&>\\b", "Їжак 🦔", "ёж\nи уж"};
    XMLStoreClass::SaveToEncrypted(text, "xml");
    JsonStoreClass::SaveToJson(text, "json", true);
    for (const auto& loaded : {XMLStoreClass::LoadFromEncrypted<StringLocalized>("xml"),
                               JsonStoreClass::LoadFromJson<StringLocalized>("json", true)}) {
        EXPECT_EQ(loaded.value().getStringSet(), text.getStringSet());
        EXPECT_EQ(loaded->key, " ");
    }
    EXPECT_THAT(*Files::read("json"), testing::StartsWith(mark));
    // The first three bytes are the mark, which stays readable. After it comes nothing but Base64.
    EXPECT_THAT(Files::read("json")->substr(3), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
}

TEST(Stores, UnknownAndMissingFieldsAreNoFault) {
    // The list holds an element of another name and one marked as nil, and both are passed over,
    // leaving one award. Spaces around a number are allowed.
    const auto fromXml = XMLStoreClass::Deserialize<RecordArena>(
        R"(<RecordArena new="1"><extra><deep/></extra><requireStars> 7 </requireStars>
           <awards><Other/><RecordAward xsi:nil="true"/><RecordAward><score>5</score></RecordAward></awards>
           </RecordArena>)",
        false);
    // A null counts as an absent field, and within a list it adds no element. The number 7.0 is
    // accepted for an integer because it has no fraction.
    const auto fromJson = JsonStoreClass::ParseJson<RecordArena>(
        R"({"extra": {"deep": []}, "id": null, "requireStars": 7.0, "awards": [null, {"score": 5}]})");
    for (const auto& arena : {fromXml, fromJson}) {
        EXPECT_EQ(arena.value().requireStars, 7u);
        ASSERT_EQ(arena->awards.size(), 1u);
        EXPECT_EQ(arena->awards[0].score, 5);
    }
}

TEST(Stores, DamagedDocumentsGiveNothing) {
    const auto account = [](const std::string& inner) {
        return "<RecordAccount>" + inner + "</RecordAccount>";
    };
    // Numbers must be complete and fit their type: 1x, 9999999999 and an empty element all fail.
    // So do an unknown language and a list item that holds an element instead of a number. The
    // last text nests 200,000 deep inside an unknown element, which shows that skipped parts are
    // limited in depth as well.
    for (const std::string& xml : std::vector<std::string>{
             "", "text", "<Other/>", "<RecordAccount><score>1</score>", account("<score>1x</score>"),
             account("<score>9999999999</score>"), account("<score/>"), account("<xk>yes</xk>"),
             account("<language>Elvish</language>"), account("<puzzle_ixs><int><a/></int></puzzle_ixs>"),
             account(repeated("<a>", 200'000) + repeated("</a>", 200'000))})
        EXPECT_FALSE(XMLStoreClass::Deserialize<RecordAccount>(xml, false)) << xml.substr(0, 80);

    for (const std::string& json : std::vector<std::string>{
             "", "[]", "7", R"({"id": "a")", R"({"id": {}})", R"({"requireStars": -1})", R"({"awards": 3})",
             R"({"awards": [3]})", R"({"requireStars": 1e999})", "{\"id\": \"\xFF\"}",
             repeated("{\"a\":", 200'000) + "1" + repeated("}", 200'000),
             "{\"a\":" + repeated("[", 200'000) + repeated("]", 200'000) + "}"})
        EXPECT_FALSE(JsonStoreClass::ParseJson<RecordArena>(json)) << json.substr(0, 80);

    // Apart from its length this is a valid empty object. The two braces put it two bytes over the
    // limit, so the size alone decides.
    writeFile("huge.json", "{}" + std::string(Files::largestRecord, ' '));
    EXPECT_FALSE(JsonStoreClass::LoadFromJson<RecordArena>("huge.json", false));
}

TEST(Stores, AFileCutOffAnywhereGivesNothingAndOneWithWrongBytesDoesNoHarm) {
    const RecordArena arena{"ё", "glade", 2, {{"nut", 3, 4}}, {10, 20}};
    XMLStoreClass::SaveToXml(arena, "xml");
    XMLStoreClass::SaveToEncrypted(arena, "scrambled");
    JsonStoreClass::SaveToJson(arena, "json", false);
    // Every text goes to the readers until one accepts it, so a false result means that all three
    // refused.
    const auto anyReaderTakes = [](const std::string& bytes) {
        return XMLStoreClass::Deserialize<RecordArena>(bytes, false) ||
               XMLStoreClass::Deserialize<RecordArena>(bytes, true) ||
               JsonStoreClass::ParseJson<RecordArena>(bytes);
    };
    for (const char* name : {"xml", "scrambled", "json"}) {
        const std::string whole = *Files::read(name);
        EXPECT_TRUE(anyReaderTakes(whole)) << name;
        for (std::size_t at = 0; at < whole.size(); ++at) {
            // A scrambled file cut after a whole group of four is still valid Base64. It has to
            // fail later, when the XML inside turns out to be unfinished.
            EXPECT_FALSE(anyReaderTakes(whole.substr(0, at))) << name << " cut at " << at;
            std::string garbled = whole;
            garbled[at] = static_cast<char>(Random::integer(0, 256));
            // The random byte may by chance leave the document readable, so only the absence of an
            // exception is required.
            EXPECT_NO_THROW(anyReaderTakes(garbled));
        }
    }
}

TEST(Stores, FallBackToBuiltInResources) {
    writeFile("built-in/xml/page.xml", "<RecordPage><id>built in</id></RecordPage>");
    writeFile("built-in/json/a.b.json", R"({"id": "built in"})");
    Resources::mount(Resources::Kind::text, std::filesystem::absolute("built-in"));
    const RecordPage given{"given", ""};

    // For XML the resource name ends at the first dot, so "page.old.save" finds page.xml. The
    // built-in record is preferred to the given one, which is used only when there is none, as for
    // "other.save".
    EXPECT_EQ(XMLStoreClass::LoadAndSave(given, "page.old.save").id, "built in");
    EXPECT_EQ(XMLStoreClass::LoadAndSave(given, "other.save").id, "given");
    // For JSON only the last extension is dropped: "a.b.c" becomes "a.b".
    EXPECT_EQ(JsonStoreClass::LoadFromLocals<RecordPage>("a.b.c").value().id, "built in");

    const LogCapture log;
    EXPECT_FALSE(JsonStoreClass::LoadFromResources<RecordPage>("abc"));
    EXPECT_EQ(log.count("unable to load abc"), 1);
}

TEST(JsonStore, TakesFileNamesFromAddresses) {
    EXPECT_EQ(JsonStoreClass::ExtractFileName("https://host/files/table.json?123"), "table.json");
    // With a backslash present the name begins right after it, and a later slash stays in it.
    EXPECT_EQ(JsonStoreClass::ExtractFileName("a\\b/c.json"), "b/c.json");
    EXPECT_EQ(JsonStoreClass::ExtractFileName("c.json?x=1"), "c.json");
    const std::string path = JsonStoreClass::FileNamePath("c.json");
    EXPECT_EQ(path, std::filesystem::absolute("c.json"));
    // A path that is already absolute comes back unchanged, so it does no harm to apply the
    // function twice.
    EXPECT_EQ(JsonStoreClass::FileNamePath(path), path);
}

TEST(Stores, DownloadsAnswerOnceAndStayInsideTheBufferFolder) {
    WebServer server;
    server.serve("page.json", R"({"id": "json"})");
    server.serve("page.xml", mark + Scramble::EncodeString("<RecordPage><id>xml</id></RecordPage>"));
    writeFile("precious", "untouched");

    std::vector<std::string> answers, errors;
    const auto note = Callback<std::optional<RecordPage>>::unowned(
        [&](std::optional<RecordPage> page) { answers.push_back(page ? page->id : "nothing"); });
    // The sink refers to variables of this test, so the former one has to be put back before they
    // go out of scope.
    const Log::Sink former = Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::error)
            errors.emplace_back(line);
    });
    // The query holds a path that leads out of the buffer folder. The file "precious" lies where
    // it points and must keep its content.
    JsonStoreClass::LoadFromURL(server.address("page.json?\\../precious"), note);
    XMLStoreClass::LoadFromURL(server.address("page.xml"), note, true);
    XMLStoreClass::LoadFromURL(server.address("missing.xml"), note, false);
    runUntil([&] { return answers.size() == 3; });
    // All three answers have arrived by now. The further second would reveal a callback that is
    // called twice, which would make the list of answers too long.
    runFor(1);
    Log::setSink(former);

    // The downloads may finish in any order. The failed one answers too, with an empty value, so
    // that a caller is not left waiting.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("json", "xml", "nothing"));
    EXPECT_EQ(Files::read("precious"), "untouched");
    // Whatever was buffered during the downloads is gone once they have ended, after the failure
    // as well.
    EXPECT_TRUE(std::filesystem::is_empty("_tmp"));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("missing.xml: HTTP status 404")));
}
