/*
 * Walks through the account dialog, from the map's button past the gate to making, opening and
 * recovering an account. openMap() comes first; then passGate(), or a direct call to the screen,
 * opens the dialog, and type() and press() work its pages. What came of it is read from the names
 * of the visible controls and pages, from the message texts and from the mails in the outbox
 * folder. A test that needs an existing account or a setting puts it there before openMap().
 */
#include "core/localization.h"
#include "engine/base/errands.h"
#include "engine/platform/headless/headless.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/text_input.h"
#include "playing/levels.h"
#include "screens/account_screen.h"
#include "screens/login/menu_login_manager.h"
#include "services/webstore/account_book.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

using testing::HasSubstr;

namespace {

using LoginState = RecordAccount::LoginState;
const std::string email = "anna@example.org";
const std::string password = "ripe raspberry";

/// Works the map's account controls as a parent would.
class LoginDialog : public testing::Test {
protected:
    // The account controls begin as the loading sign and turn into the button once the account
    // service is ready, so a test must not tap before this returns.
    void openMap() {
        build("{template: camera}");
        Scene::loadAdditive("index");
        hand.frame();
        EXPECT_EQ(shownControl(), "account-loading");
        ASSERT_TRUE(hand.waitUntil([] { return shownControl() == "button-login"; }));
    }

    void passGate() {
        hand.tap("button-login");
        solveGate(hand);
        hand.wait(settling);
    }

    /// A request that it sends is answered once the password's hash is done beside the game, which
    /// takes longer than a page's settling on a busy machine.
    void press(const char* name) {
        // The first wait lets the page act on the tap and hand out its work, finishAll() completes
        // that work, and the second wait lets the answer arrive and the next page settle.
        hand.tap(name);
        hand.wait(settling);
        Errands::finishAll();
        hand.wait(settling);
    }

    /// Rubs out what the field holds first.
    void type(const char* field, const std::string& text) {
        hand.tap(field);
        // Forty backspaces empty a field of up to 40 characters; a longer text would leave a
        // remainder that mixes with the new one.
        Headless::get().type(std::string(40, '\b') + text);
        hand.wait(0.1f);
    }

    void fillInNewAccount(const std::string& address, const std::string& first, const std::string& second) {
        type("email", address);
        type("password", first);
        type("password-again", second);
    }

    // Joins the names of the controls that are there, so comparing with a single name also proves
    // the others absent: two at once would give `button-loginbutton-logout`.
    static std::string shownControl() {
        std::string names;
        for (const char* name : {"button-login", "button-logout", "account-loading"})
            names += Scene::findByName(name) ? name : "";
        return names;
    }

    /// The names of the pages that can be seen; there should never be two.
    static std::string shownPage() {
        std::string names;
        // The dialog around the pages is a `MenuUI` as well, named `LOGIN`, and is left out. A
        // page counts while its sheet is active; an empty result means that none is open.
        for (const Ref<MenuUI>& page : Scene::findAll<MenuUI>())
            if (page->object().name() != "LOGIN" && page->object().find("sheet")->isActive())
                names += page->object().name();
        return names;
    }

    static std::string shownText(const char* name) {
        const Ref<Object> object = Scene::findByName(name);
        return object ? object->get<TextWidget>()->text : "";
    }

    // Adds the account through a book of its own, so the map does not know of it and the dialog
    // still opens at the new-account form. This also puts the first mail, 0001, into the outbox.
    static void registerAnna() {
        AccountBook book;
        book.registerAccount({"", email, password});
        book.commit();
    }

    static constexpr float settling = 0.6f;
    Hand hand;
};

} // namespace

TEST_F(LoginDialog, AParentMakesAnAccountSignsOutAndComesBack) {
    openMap();
    const auto userName = build("template: widgets/text")->get<TextWidget>();
    Scene::findFirst<GameWebStoreSupport>()->textUsername = userName;
    passGate();
    ASSERT_EQ(shownPage(), "link");
    fillInNewAccount(email, password, password);
    EXPECT_THAT(Scene::findByName("password")->get<TextInput>()->label->text, testing::StartsWith("••••"));
    press("go");
    ASSERT_EQ(shownPage(), "linked");
    press("go");
    ASSERT_EQ(shownPage(), "sign-in");
    press("go"); // It comes up filled in.
    EXPECT_EQ(shownText("message"), "Вы вошли как\n" + email);
    // A change of language while the message is open must translate it and fill the address in
    // again. Russian comes back for the rest of the test.
    ACCOUNT::SetLanguage(Language::English);
    hand.frame();
    EXPECT_EQ(shownText("message"), "You are signed in as\n" + email) << "the name goes into the new text";
    ACCOUNT::SetLanguage(Language::Russian);
    press("go");
    EXPECT_EQ(shownControl(), "button-logout");
    EXPECT_EQ(userName->text, email);
    EXPECT_EQ(ACCOUNT::WebStoreLoginState(), LoginState::SignedIn);

    press("button-logout");
    press("go");
    EXPECT_EQ(shownControl(), "button-logout") << "the green button stays signed in";
    press("button-logout");
    press("other");
    EXPECT_EQ(shownControl(), "button-login");

    passGate();
    ASSERT_EQ(shownPage(), "sign-in");
    type("password", "unripe raspberry");
    press("go");
    ASSERT_EQ(shownPage(), "sign-in-failed");
    press("go");
    type("password", password);
    // The box starts ticked, so this tap clears it. The parent is then signed in for now, yet the
    // stored state stays `SignedOut`, unlike after the first sign-in, where the box was left
    // alone.
    press("remember");
    press("go");
    ASSERT_EQ(shownPage(), "signed-in");
    press("go");
    EXPECT_EQ(shownControl(), "button-logout");
    EXPECT_EQ(ACCOUNT::WebStoreLoginState(), LoginState::SignedOut);
}

TEST_F(LoginDialog, AForgottenPasswordIsReplacedByAMailedCode) {
    registerAnna();
    openMap();
    passGate();
    press("other");
    press("forgot");
    type("email", "nobody@example.org");
    press("go");
    ASSERT_EQ(shownPage(), "reset-failed");
    press("go");
    type("email", email);
    press("go");
    ASSERT_EQ(shownPage(), "reset-sent");
    press("go");

    // Mail 0001 is Anna's confirmation and the unknown address got none, so 0002 brings the code.
    // It is the 16 characters before the mail's last one: in a mail of 300 bytes, those from 283
    // to 298.
    const std::string mail = Files::read("webstore/outbox/0002.eml").value();
    type("email", email);
    type("password", mail.substr(mail.size() - 17, 16));
    hand.key(Key::enter);
    hand.wait(settling);
    EXPECT_EQ(shownPage(), "signed-in");
}

TEST_F(LoginDialog, TheFormNamesItsFirstFaultAndTheServiceATakenAddress) {
    registerAnna();
    openMap();
    passGate();
    const struct {
        std::string address, first, second, fault;
    } cases[] = {
        {"", "one", "two", "txt_userinfoerror_empty_fields"},
        {"a@b.c", "1234567", "1234567", "txt_userinfoerror_wrong_email"},
        {"anna.example.org", "1234567", "1234567", "txt_userinfoerror_wrong_email"},
        {"a@b.cd", "", "", "txt_userinfoerror_empty_fields"},
        {"a@b.cd", "ёжёжёж", "ёжёжёж", "txt_userinfoerror_password_too_short"},
        {"a@b.cd", "1234567", "1234568", "txt_userinfoerror_passwords_dont_match"},
        {email, "1234567", "1234567", ""},
    };
    for (const auto& c : cases) {
        fillInNewAccount(c.address, c.first, c.second);
        EXPECT_EQ(shownText("fault"), RecordLocalization::getStringLoc(c.fault).ru) << c.address;
        EXPECT_EQ(bool(Scene::findByName("go")), c.fault.empty());
    }
    press("go");
    ASSERT_EQ(shownPage(), "link-failed");
    EXPECT_THAT(shownText("message"), HasSubstr("с этим адресом уже есть"));
}

TEST_F(LoginDialog, AnAccountCanBeMadeRightAfterASignOut) {
    openMap();
    WebStoreManager::Instance->SignOut();
    passGate();
    // After a sign-out the dialog does not open at the new-account form; `other` leads there.
    press("other");
    fillInNewAccount(email, password, password);
    press("go");
    EXPECT_EQ(shownPage(), "linked");
}

TEST_F(LoginDialog, AMapClosedBeforeTheAccountIsReadyIsNotToldOfIt) {
    build("{template: camera}");
    Scene::loadAdditive("index");
    hand.frame();
    // One frame after loading, the account is still on its way. The capture begins once the map is
    // gone, and the extra frame at the end gives a late callback time to show in the log.
    Scene::findByName("index")->destroy();
    const LogCapture log;
    EXPECT_TRUE(hand.waitUntil([] { return WebStoreManager::Instance->IsReady(); }));
    hand.frame();
    EXPECT_EQ(log.count("WebStoreManager.Instance.UserName="), 0) << "the refresh of the account buttons";
}

TEST_F(LoginDialog, OpensOnlyPastTheGate) {
    openMap();
    hand.tap("button-login");
    hand.choose("MENU-ENTER-CODE", "button-close");
    hand.wait(settling);
    EXPECT_EQ(shownPage(), "");
    EXPECT_EQ(shownControl(), "button-login");
}

TEST_F(LoginDialog, NeedsNoGateWithAdvertisingOn) {
    writeFile("settings.yaml", "advertising: true");
    openMap();
    press("button-login");
    EXPECT_EQ(shownPage(), "link");
}

TEST_F(LoginDialog, TheBackKeyLeavesNothingOpenWhileAPageOrAnAnswerIsOnItsWay) {
    openMap();
    for (const char* lastTap : {"other", "go"}) {
        passGate();
        fillInNewAccount(email, password, password);
        // The key follows the tap with no wait between: `other` leaves a page on its way, `go` an
        // answer. The two seconds give either of them time to turn up.
        hand.tap(lastTap);
        hand.key(Key::back);
        hand.wait(2);
        EXPECT_EQ(shownPage(), "");
        EXPECT_EQ(MenuUI::OpenMenuCount(), 0);
        EXPECT_EQ(Game::pauseCount, 0) << "the key was the dialog's alone";
    }
}

TEST_F(LoginDialog, ThePagesThatNoButtonLeadsToWorkToo) {
    openMap();
    passGate();
    const auto dialog = Scene::findFirst<MenuLoginManager>();
    // The open page is put away first, so that the registration page stands alone and `email`
    // names a field of that page.
    dialog->ActivatePage(MenuLoginManager::Page::None);
    dialog->registrationPage->SwitchOn({});
    hand.wait(settling);
    fillInNewAccount(email, password, password);
    press("go");
    ASSERT_EQ(shownPage(), "linked");

    dialog->ActivatePage(MenuLoginManager::Page::ResendConfirmationEmail);
    hand.wait(settling);
    type("email", email);
    press("go");
    EXPECT_EQ(shownPage(), "resend");
    EXPECT_THAT(Files::read("webstore/outbox/0002.eml").value(), HasSubstr("To: " + email));
}

TEST_F(LoginDialog, AFormSendsOnceHoweverQuicklyItsButtonIsTappedAgain) {
    registerAnna();
    openMap();
    passGate();
    fillInNewAccount("timpo@example.org", password, password);
    // Two bare taps, since press() would wait for the answer and the form would be gone before the
    // second.
    hand.tap("go");
    hand.tap("go");
    hand.wait(2);
    EXPECT_EQ(shownPage(), "linked") << "a second request would find the address taken";

    press("go");
    press("forgot");
    type("email", email);
    hand.tap("go");
    hand.tap("go");
    hand.wait(2);
    EXPECT_EQ(shownPage(), "reset-sent");
    // Anna's own confirmation, the one for Timpo's address, and one code.
    EXPECT_THAT(Files::read("webstore/outbox/0003.eml").value(), HasSubstr("To: " + email));
    EXPECT_FALSE(Files::exists("webstore/outbox/0004.eml"));
}

TEST_F(LoginDialog, ASubclassThatAsksForAnAddressLearnsHowTheDialogEnded) {
    registerAnna();
    openMap();
    const auto screen = Scene::findFirst<GameWebStoreSupport>();
    std::vector<bool> answers;
    const auto askForAddress = [&] {
        // One answer comes for each asking, as the dialog ends: closing the form gives false,
        // signing in and leaving the last page gives true.
        screen->LinkEmailToAccount(Callback<bool>::unowned([&](bool ok) { answers.push_back(ok); }));
        hand.wait(settling);
    };
    askForAddress();
    ASSERT_EQ(shownPage(), "link");
    EXPECT_EQ(shownControl(), "button-login") << "the account controls are left as they were";
    press("close");
    askForAddress();
    press("other");
    type("email", email);
    type("password", password);
    press("go");
    ASSERT_EQ(shownPage(), "signed-in");
    press("go");
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST(RegistrationFailedPage, TellsTheFaultsOfOneCodeApartByTheMessage) {
    // With code 0 the message decides, and its case matters: "bad name or password" is about the
    // password, while "Bad Password" falls through to the plain `invalid`. "bad username or email"
    // goes to the name. For 003-003 and 503 the word "password" changes nothing.
    const std::array<std::string, 3> cases[] = {
        {"0", "bad name or password", "invalid_password"},
        {"0", "bad username or email", "invalid_nickname"},
        {"0", "bad email", "invalid_email"},
        {"0", "Bad Password", "invalid"},
        {"003-003", "password", "already_nickname"},
        {"503", "password", "default"},
    };
    for (const auto& [code, message, key] : cases)
        EXPECT_EQ(RegistrationFailedPage::GetStringKey({.code = code, .message = message}),
                  "txt_registration_failed_" + key);
}
