/*
 * Runs downloads against a local web server, a folder and addresses that must be refused, and
 * checks the content, the reasons for failure and the time taken. `fetch` starts a download and
 * runs frames until it is done; other downloads that a test holds go on during those frames.
 * `fetchInto` waits for one inside a task instead. The two tests of address rules need neither a
 * server nor frames.
 */
#include "engine/net/download.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"
#include "support/scratch_folder.h"
#include "support/stage.h"
#include "support/web_server.h"

using testing::HasSubstr;

namespace {

Download fetch(std::string address, std::size_t limit = Download::usualLimit) {
    Download download(std::move(address), limit);
    // This holds for refused addresses too: the failure shows up while frames run, not straight
    // after construction.
    EXPECT_FALSE(download.isDone());
    EXPECT_TRUE(runUntil([&] { return download.isDone(); }));
    return download;
}

// The address is passed by value because a coroutine keeps its parameters across a wait, but not
// what a reference points to. The text must outlive the task.
Task fetchInto(std::string address, std::string* text) {
    const Download download(address);
    co_await download.finished();
    *text = download.text();
}

} // namespace

TEST(Download, FollowsRedirectsAndKeepsEveryByte) {
    WebServer server;
    // The explicit 8 keeps the null byte, at which the literal would otherwise end: 3 bytes of
    // byte order mark, 2 for each letter and 1 for the null.
    const std::string body = std::string("\xEF\xBB\xBFёж\0", 8) + std::string(3'000'000, 'x');
    server.serve("file", body);
    server.redirect("old", server.address("file"));

    const Download download = fetch(server.address("old?v=2"));
    EXPECT_EQ(download.error(), "");
    // Comparing inside EXPECT_TRUE keeps a failure from printing three million characters. bytes()
    // keeps the byte order mark, while text() leaves out those 3 bytes.
    EXPECT_TRUE(download.bytes() == body);
    EXPECT_TRUE(download.text() == body.substr(3));
}

TEST(Download, GivesAPictureOnlyForAPicture) {
    WebServer server;
    server.serve("good.png", Image(3, 2).encodePng());
    // The name promises a picture, but the content has to decide.
    server.serve("bad.png", "<html>");
    EXPECT_EQ(fetch(server.address("good.png")).picture()->size(), Vec2(3, 2));
    EXPECT_EQ(fetch(server.address("bad.png")).picture(), nullptr);
    EXPECT_EQ(fetch(server.address("missing.png")).picture(), nullptr);
}

TEST(Download, FailsWithAReasonAndNoBytes) {
    WebServer server, closed;
    // Its address can still be asked for, but nobody answers there any more.
    closed.shutDown();
    writeFile("secret", "secret");
    const std::string localFile = "file://" + std::filesystem::absolute("secret").string();
    server.serve("broken", "sorry", 500);
    // One byte more than the limit of 1000 used below.
    server.serve("long", std::string(1001, 'x'));
    server.cutOff("cut", std::string(100, 'x'));
    server.redirect("to-file", localFile);
    server.redirect("to-plain-web", "http://example.org/");
    server.redirect("circle", "/circle");
    // 304 is no error status, but it brings no content, so it has to count as a failure as well.
    server.serve("unchanged", "", 304);

    const std::pair<std::string, std::string> cases[] = {
        {server.address("missing"), "404"},
        {server.address("broken"), "500"},
        {server.address("unchanged"), "304"},
        {server.address("long"), "longer than 1000"},
        {server.address("cut"), "partial"},
        {server.address("to-file"), "only https"},
        {server.address("to-plain-web"), "only https"},
        {server.address("circle"), "redirects"},
        {closed.address(), "connect"},
        {localFile, "no http"},
        {"http://example.org/", "only https"},
        {"http://127.0.0.1@example.org/", "only https"},
        {"", "no http"},
    };
    for (const auto& [address, reason] : cases) {
        const Download download = fetch(address, 1000);
        EXPECT_THAT(download.error(), HasSubstr(reason)) << address;
        EXPECT_EQ(download.bytes(), "") << address;
    }
}

TEST(Download, GivesUpOnAStalledAnswerButNotOnASlowOne) {
    WebServer server;
    server.stall("stalled");
    server.drip("slow", "abc", 2);
    // Started before the stalled one, so it is under way all the while `fetch` waits for the
    // other.
    const Download slow(server.address("slow"));

    EXPECT_TRUE(fetch(server.address("stalled")).failed());
    // The clock reads about 0 when a test begins, so its value is the time waited.
    EXPECT_NEAR(Time::real(), Download::patience, 0.5);
    ASSERT_TRUE(runUntil([&] { return slow.isDone(); }));
    EXPECT_EQ(slow.text(), "abc");
}

TEST(Download, IsOverByItsDeadlineHoweverTheServerSends) {
    WebServer server;
    server.drip("drip", std::string(100, 'x'), 1);
    server.endless("endless");
    // Bytes keep coming here, so patience with a silent server would not end this download; the
    // deadline of 3 seconds has to.
    const Download dripped(server.address("drip"), Download::usualLimit, 3);
    EXPECT_THAT(fetch(server.address("endless"), 1 << 20).error(), HasSubstr("longer than"));
    ASSERT_TRUE(runUntil([&] { return dripped.isDone(); }, 10));
    EXPECT_THAT(dripped.error(), HasSubstr("not done in 3 seconds"));
    EXPECT_NEAR(Time::real(), 3, 0.5);
}

TEST(Download, RefusesAnAnnouncedLengthBeforeTheBody) {
    WebServer server;
    server.stall("large", std::string(2000, 'x')); // Half comes, and then nothing.
    // The half that arrives is 1000 bytes and within the limit, so the refusal can come only from
    // the announced 2000.
    EXPECT_THAT(fetch(server.address("large"), 1000).error(), HasSubstr("longer than 1000"));
    EXPECT_LT(Time::real(), 1);
}

TEST(Url, OnlyHttpsOrLoopbackIsSecure) {
    // The scheme may be in capitals, [::1] is the loopback address of IPv6, and x is a user name
    // before the host localhost.
    for (const char* address : {"https://example.org", "HTTPS://example.org:8/a", "http://127.0.0.1:80/",
                                "http://localhost/a", "http://[::1]:9/", "http://x@localhost/"})
        EXPECT_TRUE(Url::isSecure(address)) << address;
    // These hosts merely begin with a loopback name, or have one as the user name before the @.
    // The last address has no host at all.
    for (const char* address :
         {"http://example.org/", "http://localhost.example.org/", "http://localhost@e.org/",
          "http://127.0.0.1.example.org/", "ftp://localhost/", "https://"})
        EXPECT_FALSE(Url::isSecure(address)) << address;
}

TEST(Download, IsAwaitedByATaskAndEndsWithItsOwner) {
    WebServer server;
    server.serve("greeting", "hello");
    std::string kept, dropped;
    const auto survivor = Object::create("survivor")->add<SoundSource>();
    const auto victim = Object::create("victim")->add<SoundSource>();
    survivor->startTask(fetchInto(server.address("greeting"), &kept));
    victim->startTask(fetchInto(server.address("greeting"), &dropped));
    // The task must end with its owner; if it ran on, it would write into `dropped`.
    victim->destroy();

    EXPECT_TRUE(runUntil([&] { return kept == "hello"; }));
    EXPECT_EQ(dropped, "");
}

TEST(Download, IsAnsweredFromAFolderWithoutLeavingIt) {
    writeFile("site/video/a b.txt", "inside");
    // The folder's name begins with "site", so comparing paths as plain text would take it for a
    // part of the served folder.
    writeFile("site-private/secret", "outside");
    // A relative link is followed from the folder it lies in, so this one leads out of site.
    std::filesystem::create_symlink("../site-private/secret", "site/link");
    const std::string base = "https://example.org/game/";
    Download::answerFromFolder(base, "site");

    // %20 stands for the space in the file's name, and the query and the fragment do not count as
    // part of it.
    EXPECT_EQ(fetch(base + "video/a%20b.txt?123#top").text(), "inside");
    // The file has six bytes, so the limit applies to answers from a folder too.
    EXPECT_TRUE(fetch(base + "video/a%20b.txt", 5).failed());
    // Kept in a variable because the list below holds just a pointer to its characters.
    const std::string absolute = std::filesystem::absolute("site-private/secret");
    // %2e%2e%2F decodes to "../". %00 decodes to a null byte, at which a C string would end and so
    // name the existing file.
    for (const char* path : {"missing", "video", "", "link", "../site-private/secret",
                             "%2e%2e%2Fsite-private/secret", "video/a%20b.txt%00x", absolute.c_str()})
        EXPECT_TRUE(fetch(base + path).failed()) << path;
    EXPECT_EQ(Download::networkRequestCount(), 0);
}

TEST(Url, OnlyHttpAndHttpsCountAsWeb) {
    for (const char* address : {"http://example.org", "HTTPS://example.org:8/a?b=ё"})
        EXPECT_TRUE(Url::isWeb(address)) << address;
    // The scheme has to stand at the very start and be followed by a host, and no blank or line
    // break may occur.
    for (const char* address :
         {"", "example.org", "http://", "http:///etc", "ftp://example.org", "file:///x?http://y",
          " http://example.org", "http://a b", "http://a\nb", "concat:http://example.org"})
        EXPECT_FALSE(Url::isWeb(address)) << address;
}
