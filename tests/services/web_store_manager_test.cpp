/*
 * Runs the account book, and the manager above it, against files in a folder named webstore.
 * Signing in and out answer through callbacks in later frames, so the helpers send a request, run
 * frames and then look at what came. Tests of the manager open an AccountBook of their own to
 * prepare accounts beforehand and to see afterwards what was stored.
 */
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "services/webstore/account_book.h"
#include "services/webstore/local_account_service.h"
#include "services/webstore/web_store_manager.h"
#include "support/full_disk.h"
#include "support/stage.h"
#include "support/thread_time.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using LoginState = RecordAccount::LoginState;

const WebStoreCredentials anna{"Анна", "anna@example.org", "ripe raspberry"};

/// The local service, but with a profile of any shape, such as other services give.
class ProfileService : public LocalAccountService {
public:
    static inline WebStoreUserInfo profile;
    COMPONENT(ProfileService, LocalAccountService)

    void getUserInfo(std::string, Callback<WebStoreUserInfo> onSuccess, OnError) override {
        // The profile is read when the answer goes out, not when it was asked for, so a test must
        // leave it in place until then.
        after(0, [onSuccess] { onSuccess(profile); });
    }
};

REGISTER_COMPONENT(ProfileService);

WebStoreDeviceInfo device(const std::string& id) {
    return {.device = "tablet", .deviceId = id};
}

/// The code with which the book refuses, or "accepted".
std::string answerTo(const std::function<void()>& request) try {
    request();
    return "accepted";
} catch (const AccountBook::Refusal& refusal) {
    return refusal.error.code;
}

/// Returns a token of Anna's, whose account has two other devices.
std::string registerAnna() {
    AccountBook book;
    const std::string token = book.logInByDevice(device("old phone"));
    book.addCredentials(token, anna);
    book.linkDevice(token, device("old tablet"));
    // Without this the books that the tests open afterwards would not find the account.
    book.commit();
    return token;
}

WebStoreManager& readyManager() {
    WebStoreManager::Init();
    EXPECT_TRUE(runUntil([] { return WebStoreManager::Instance->IsReady(); }));
    return *WebStoreManager::Instance;
}

// Returns the outcome, which is empty on success and holds the error otherwise. The callback
// refers to a local vector, so the answer has to come within the 60 frames run here.
WebStoreOutcome signIn(const std::string& login, const std::string& password) {
    std::vector<WebStoreOutcome> answers;
    WebStoreManager::Instance->SignIn(
        login, password, true,
        WebStoreManager::OnOutcome::unowned([&](WebStoreOutcome e) { answers.push_back(e); }));
    EXPECT_TRUE(answers.empty());
    // The password's hash takes a tenth of a second, which no frame may wait for or spend: the
    // next frame goes on without the answer, and none takes much of the game's processor time.
    runFrames();
    EXPECT_TRUE(answers.empty()) << "the frame after the request waited for the hash";
    double longestFrame = 0;
    // Starts at 1 because one frame has already run: 60 in all, one second of game time.
    for (int frame = 1; frame < 60; ++frame) {
        const double start = threadSeconds();
        runFrames();
        longestFrame = std::max(longestFrame, threadSeconds() - start);
    }
    EXPECT_EQ(answers.size(), 1u);
    // Half the time of the hash, so a hash computed in a frame would show.
    EXPECT_LT(longestFrame, 0.05);
    return answers.at(0);
}

// The callback brings no outcome: it comes once whether the service succeeded or failed, and the
// caller must look at the state.
void signOut() {
    int answers = 0;
    WebStoreManager::Instance->SignOut(Action::unowned([&] { ++answers; }));
    runFor(1);
    EXPECT_EQ(answers, 1);
}

std::string emailThatThisDeviceReaches() {
    AccountBook book;
    return book.userInfo(book.logInByDevice(WebStoreManager::DeviceInfo())).email;
}

} // namespace

TEST(AccountBook, RefusesCredentialsWithTheCodeOfTheirFault) {
    const std::string annasToken = registerAnna();
    // An address needs an @ and may not hold a line break. The password ёжёжёж is six letters,
    // though twelve bytes in UTF-8. A username shaped like an address passes when it is the
    // account's own and is refused when it is another. ANNA and анна differ from Anna's entries
    // only in case, and count as taken.
    const std::pair<WebStoreCredentials, std::string> cases[] = {
        {{"", "no.at.sign", "long enough"}, "010-018"},
        {{"", "a@b.c\nBcc: d", "long enough"}, "010-018"},
        {{"", "boris@example.org", "ёжёжёж"}, "0"},
        {{"vera@example.org", "boris@example.org", "long enough"}, "0"},
        {{"", "ANNA@example.org", "long enough"}, "003-004"},
        {{"анна", "boris@example.org", "long enough"}, "003-003"},
        {{"boris@example.org", "boris@example.org", "long enough"}, "accepted"},
    };
    for (const auto& [credentials, code] : cases)
        EXPECT_EQ(answerTo([&] { AccountBook().registerAccount(credentials); }), code) << credentials.email;
    // The address is free, but the account already has credentials.
    EXPECT_EQ(answerTo([&] {
                  AccountBook().addCredentials(annasToken, {"", "new@example.org", "takeover"});
              }),
              "003-005");
}

TEST(AccountBook, TokensAreCheckedAndRunOut) {
    registerAnna();
    AccountBook book;
    book.logInByDevice(device("nameless"));
    // The nameless account has neither an address nor a password, and empty ones must not open it.
    EXPECT_EQ(answerTo([&] { book.signIn("", "", true); }), "003-001");
    const std::string forToday = book.signIn(anna.email, anna.password, false);
    const std::string remembered = book.signIn(anna.username, anna.password, true);
    const auto answerFor = [&](const std::string& token) { return answerTo([&] { book.userInfo(token); }); };
    EXPECT_EQ(answerFor(forToday), "accepted");
    EXPECT_EQ(answerFor(""), "002-016");

    // Two days end the session that was not to be remembered, and leave the other.
    Headless::get().setUtcDate(Device::utcDate().plusDays(2));
    EXPECT_EQ(answerFor(forToday), "002-016");
    EXPECT_EQ(answerFor(remembered), "accepted");
}

TEST(AccountBook, AMailedCodeOpensTheAccountOnce) {
    registerAnna();
    AccountBook book;
    EXPECT_EQ(answerTo([&] { book.requestPasswordReset("nobody@example.org"); }), "003-002");
    book.requestPasswordReset(anna.email);
    book.commit();

    const std::string mail = Files::read("webstore/outbox/0002.eml").value();
    EXPECT_THAT(mail, testing::StartsWith("To: anna@example.org\n"));
    // The 16 characters of the code are followed by one more at the end of the letter, hence 17
    // from the end.
    const std::string code = mail.substr(mail.size() - 17, 16);
    EXPECT_EQ(answerTo([&] { book.signIn(anna.email, code, true); }), "accepted");
    // The code is used up, so it now fails like a wrong password.
    EXPECT_EQ(answerTo([&] { book.signIn(anna.email, code, true); }), "003-001");
}

TEST(WebStoreManager, LogsInByDeviceAfterFiveSeconds) {
    WebStoreManager::Init();
    WebStoreManager& manager = *WebStoreManager::Instance;
    int readyCount = 0;
    manager.onReady.listen(Action::unowned([&] { ++readyCount; }));
    runFor(4.9);
    EXPECT_FALSE(fs::exists("webstore"));
    runFor(1);
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(manager.IsSignedIn());
    EXPECT_FALSE(manager.HasUserName());
    EXPECT_EQ(manager.UserName(), "unknown");

    const LogCapture log;
    WebStoreManager::Init();
    EXPECT_EQ(log.count("Init error: WebStoreManager.Instance already exists"), 1);
}

TEST(WebStoreManager, BecomesReadyWithoutAUserWhenTheLoginFails) {
    const FullDisk fullDisk;
    WebStoreManager& manager = readyManager();
    EXPECT_FALSE(manager.IsSignedIn());
    EXPECT_EQ(manager.Token(), "");

    std::string message;
    manager.GetUserInfo(WebStoreManager::OnUserInfo::unowned(
        [&](std::optional<WebStoreUserInfo>, WebStoreOutcome error) { message = error.value().message; }));
    // No frame has run since the request: without a token the answer comes within the call.
    EXPECT_EQ(message, "token is null");
}

TEST(WebStoreManager, SigningInMakesThisTheAccountsOnlyDevice) {
    const std::string annasToken = registerAnna();
    WebStoreManager& manager = readyManager();

    EXPECT_EQ(signIn(anna.email, "unripe raspberry").value().code, "003-001");
    EXPECT_FALSE(manager.HasUserName());
    EXPECT_EQ(AccountBook().devices(annasToken).size(), 2u);

    EXPECT_FALSE(signIn(anna.email, anna.password));
    EXPECT_EQ(manager.UserName(), "Анна");
    EXPECT_EQ(AccountBook().devices(annasToken).size(), 1u);
    EXPECT_EQ(emailThatThisDeviceReaches(), anna.email);
}

TEST(WebStoreManager, SigningOutEndsEverySessionUnlessTheServiceFails) {
    const std::string annasToken = registerAnna();
    WebStoreManager& manager = readyManager();
    signIn(anna.email, anna.password);
    {
        // The service cannot store the sign-out, so the user stays signed in, yet the callback
        // still comes.
        const FullDisk fullDisk;
        signOut();
    }
    EXPECT_TRUE(manager.IsSignedIn());
    EXPECT_EQ(ACCOUNT::WebStoreLoginState(), LoginState::Unknown);

    signOut();
    EXPECT_FALSE(manager.IsSignedIn());
    EXPECT_FALSE(fs::exists("webstore/org.example.bramblenuts.token"));
    EXPECT_EQ(answerTo([&] { AccountBook().userInfo(annasToken); }), "002-016");
    EXPECT_EQ(emailThatThisDeviceReaches(), "");
    // The signed-out state outlives a reset of the account, and a silent login then gets no token.
    ACCOUNT::Reset();
    EXPECT_EQ(ACCOUNT::WebStoreLoginState(), LoginState::SignedOut);

    manager.SilentLoginX();
    runFor(1);
    EXPECT_EQ(manager.Token(), "");
}

TEST(WebStoreManager, AddsAnAddressAndAPasswordToTheDevicesAccountOnce) {
    readyManager();
    std::vector<std::pair<bool, std::string>> answers;
    const auto addAnna = [&] {
        WebStoreManager::Instance->LinkEmailToAccount(
            anna.email, anna.password,
            Callback<bool, WebStoreOutcome>::unowned([&](bool mailed, WebStoreOutcome error) {
                answers.emplace_back(mailed, error ? error->code : "");
            }));
        runFor(1);
    };
    // The first call mails a letter; the second finds the address taken, by this very account.
    addAnna();
    addAnna();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, ""}, {false, "003-004"}}));
    EXPECT_EQ(emailThatThisDeviceReaches(), anna.email);
}

TEST(WebStoreManager, NamesTheUserByTheFirstPartOfTheProfileThatIsThere) {
    Object::create("service")->add<ProfileService>();
    WebStoreManager& manager = readyManager();
    // The first field wins; then A and B together, but only when both are there; then the fourth
    // field, then the address. So A without B gives "name", and B alone gives the address.
    const std::pair<WebStoreUserInfo, std::string> cases[] = {
        {{"Тимпо", "A", "B", "name", "e@x.org"}, "Тимпо"},
        {{"", "A", "B", "name", "e@x.org"}, "A B"},
        {{"", "A", "", "name", "e@x.org"}, "name"},
        {{"", "", "B", "", "e@x.org"}, "e@x.org"},
        {{}, "unknown"},
    };
    for (const auto& [profile, name] : cases) {
        ProfileService::profile = profile;
        manager.GetUserInfo();
        // Six frames let the answer arrive before the next case replaces the profile.
        runFor(0.1);
        EXPECT_EQ(manager.UserName(), name);
        EXPECT_EQ(manager.HasUserName(), name != "unknown");
    }
    EXPECT_TRUE(manager.IsSignedIn());
}

TEST(WebStoreManager, SecretsStayOutOfTheLogAndAwayFromOtherUsers) {
    const LogCapture log;
    registerAnna();
    WebStoreManager& manager = readyManager();
    signIn(anna.email, anna.password);

    const std::string id = WebStoreManager::DeviceID();
    EXPECT_EQ(Files::read("webstore/device-id"), id);
    // The log may show the last four characters of the device's id, but not the whole.
    EXPECT_EQ(log.count("deviceInfo.deviceId=..." + id.substr(id.size() - 4)), 1);
    for (const std::string& secret : {id, manager.Token(), anna.password}) {
        EXPECT_EQ(log.count(secret), 0);
        EXPECT_EQ(Files::read("webstore/bramblenuts.players.json").value().find(secret), std::string::npos);
    }
    // Folders are walked as well as files: no permission may be set beyond the owner's.
    for (const auto& entry : fs::recursive_directory_iterator("webstore"))
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
}
