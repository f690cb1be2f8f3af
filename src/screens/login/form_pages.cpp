/*
 * Runs the login forms: each connects its button in Init, checks isOn where a second tap must not
 * count, sends its input to WebStoreManager or AccountService, and switches itself off without
 * waiting. The answer arrives later, through callbacks that whoever owns the dialog has set. The
 * forms share the static UserLoginData: the address-and-password forms write it in every frame
 * while they are on, and the sign-in form takes its starting values from it. Linking and
 * registering differ only in their OnClick and in what follows from it.
 */
#include "screens/login/form_pages.h"

#include "core/localization.h"
#include "engine/base/resets.h"
#include "engine/base/utf8.h"
#include "engine/scene/object.h"
#include "engine/ui/text_input.h"

namespace Recipes {

REGISTER_COMPONENT(AuthorizationPage);
REGISTER_COMPONENT(EmailPasswordPage);
REGISTER_COMPONENT(LinkEmailPasswordPage);
REGISTER_COMPONENT(RegistrationPage);
REGISTER_COMPONENT(ResetPasswordPage);
REGISTER_COMPONENT(ResendConfirmationEmail);

namespace {

// UserLoginData is static and outlives the pages, so a typed password would stay in memory through
// a game reset if this entry did not clear it.
const Resets::Entry forgetLogin(Resets::Stage::game, [] { EmailPasswordPage::UserLoginData = {}; });

constexpr int shortestEmail = 6;

// Text already in the input wins, so opening the page again does not overwrite what the user has
// typed there.
void fillIfEmpty(TextInput& input, const std::string& text) {
    if (input.text.empty())
        input.setText(text);
}

} // namespace

// Signing in.

void AuthorizationPage::Init() {
    PasswordInputField->password = true;
    AuthorizationButton->onClick.listen({this, &AuthorizationPage::signIn});
}

void AuthorizationPage::SwitchOn(Action onOn) {
    MenuUI::SwitchOn(std::move(onOn));
    fillIfEmpty(*UsernameInput, EmailPasswordPage::UserLoginData.username);
    fillIfEmpty(*PasswordInputField, EmailPasswordPage::UserLoginData.password);
}

void AuthorizationPage::signIn() {
    if (!isOn) // A second tap while the page hides would send a second request.
        return;
    WebStoreManager::Instance->SignIn(UsernameInput->text, PasswordInputField->text, RememberMeToggle->isOn,
                                      {this, &AuthorizationPage::OnComplete});
    SwitchOff();
}

// After an error the manager is not asked for a profile. A sign-in without an error but also
// without a profile stores no login state, and passes on an empty profile just as a refusal does.
void AuthorizationPage::OnComplete(WebStoreOutcome error) {
    using enum RecordAccount::LoginState;
    const auto profile = error ? std::nullopt : WebStoreManager::Instance->UserInfo();
    if (profile)
        WebStoreManager::StoreLoginState(RememberMeToggle->isOn ? SignedIn : SignedOut);
    onComplete(profile, error);
}

// An address and a new password.

void EmailPasswordPage::Init() {
    PasswordInputField->password = PasswordInputField2->password = true;
    // OnClick is virtual, so this one listener serves both linking and registering.
    RegisterButton->onClick.listen({this, [this] {
                                        if (isOn) // A second tap while the page hides sends nothing.
                                            OnClick();
                                    }});
}

WebStoreCredentials EmailPasswordPage::GetUserLoginData() const {
    const bool hasName = UsernameInput && !UsernameInput->text.empty();
    return {(hasName ? UsernameInput : EmailInputField)->text, EmailInputField->text,
            PasswordInputField->text};
}

// Reports only the first problem found, so the order of the checks decides which message shows. An
// address "ab" with no password gives WrongEmail, and EmptyFields comes only once the address is
// in order.
EmailPasswordPage::UserInfoError EmailPasswordPage::GetUserInfoError() const {
    using enum UserInfoError;
    const std::string& email = EmailInputField->text;
    const std::string& password = PasswordInputField->text;
    if (email.empty())
        return EmptyFields;
    if (Utf8::length(email) < shortestEmail || email.find('@') == email.npos || email.find('.') == email.npos)
        return WrongEmail;
    if (password.empty())
        return EmptyFields;
    if (Utf8::length(password) < WebStoreCredentials::shortestPassword)
        return PasswordTooShort;
    // Reached only with a password that is long enough, so the user hears of a mismatch only after
    // the first field is right.
    return password == PasswordInputField2->text ? None : PasswordsDontMatch;
}

// An error added to the enum without a case here falls to the default, and its message would have
// an empty key.
std::string EmailPasswordPage::ErrorLocKey(UserInfoError error) {
    switch (error) {
    case UserInfoError::EmptyFields:
        return "txt_userinfoerror_empty_fields";
    case UserInfoError::WrongEmail:
        return "txt_userinfoerror_wrong_email";
    case UserInfoError::WrongPassword:
        return "txt_userinfoerror_wrong_password";
    case UserInfoError::PasswordsDontMatch:
        return "txt_userinfoerror_passwords_dont_match";
    case UserInfoError::PasswordTooShort:
        return "txt_userinfoerror_password_too_short";
    default:
        return "";
    }
}

void EmailPasswordPage::eachFrame() {
    MenuUI::eachFrame();
    if (!isOn)
        return;
    // Copied in every frame, not just on a click, so that the sign-in form also finds input that
    // was never sent. A page that is off has returned above and cannot overwrite it with its own
    // fields.
    UserLoginData = GetUserLoginData();
    const UserInfoError error = GetUserInfoError();
    // The button and the message exclude each other: exactly one of them is active after each
    // check.
    RegisterButton->object().setActive(error == UserInfoError::None);
    textErrorMessage->object().setActive(error != UserInfoError::None);
    textErrorMessage->setText(RecordLocalization::getStringLoc(ErrorLocKey(error)).getString());
}

// The heading is captured by copy because the callback runs long after this call has returned.
// onError is read only when the refusal arrives, so it may be set after the callback was made.
AccountService::OnError EmailPasswordPage::reportingAs(std::string heading) {
    return {this, [this, heading](WebStoreError error) {
                Log::info("{}{}", heading, error.message);
                Log::info("{}", error.code);
                Log::info("{}", error.ToString());
                onError(error);
            }};
}

// With a token the link request goes out at once. Without one it is sent from the answer to the
// silent login, and the fields are then read anew, by which time the page has already been told to
// hide.
void LinkEmailPasswordPage::OnClick() {
    UserLoginData = GetUserLoginData();
    // After a sign-out there is no account to add them to, until the device has logged in again.
    if (WebStoreManager::Instance->Token().empty())
        WebStoreManager::Instance->SilentLogin({this, [this](std::string) { link(GetUserLoginData()); }});
    else
        link(UserLoginData);
    SwitchOff();
}

void LinkEmailPasswordPage::link(const WebStoreCredentials& credentials) {
    AccountService::current->addCredentials(
        credentials, {this, &LinkEmailPasswordPage::OnLinkSuccess},
        reportingAs("Ws-Ws-Ws-Ws LinkEmailPasswordPage.OnLinkError: Registration failed. Description: "));
}

void LinkEmailPasswordPage::OnLinkSuccess(bool res) {
    Log::info("Ws-Ws-Ws-Ws LinkEmailPasswordPage.OnLinkSuccess res={}", res ? "True" : "False");
    onSuccess();
}

// Reads the fields again instead of relying on the copy from the last frame, so what is sent and
// what is remembered are the same.
void RegistrationPage::OnClick() {
    UserLoginData = GetUserLoginData();
    AccountService::current->registerAccount(
        UserLoginData, {this, &RegistrationPage::OnSuccess},
        reportingAs("Ws-Ws-Ws-Ws RegistrationPage.OnError. Description: "));
    SwitchOff();
}

void RegistrationPage::OnSuccess() {
    Log::info("Ws-Ws-Ws-Ws RegistrationPage.OnSuccess");
    onSuccess();
}

// Mail.

void ResetPasswordPage::Init() {
    ResetPasswordButton->onClick.listen({this, &ResetPasswordPage::requestReset});
}

void ResetPasswordPage::requestReset() {
    if (!isOn)
        return;
    // Both handlers capture the page, not its callbacks: onSuccess and onError are looked up when
    // the answer comes, while the page is already hiding.
    const auto succeeded = [this] {
        Log::info("Password reset successful");
        onSuccess();
    };
    const auto failed = [this](WebStoreError error) {
        Log::info("Password reset failed. Description: {}", error.message);
        onError(error);
    };
    AccountService::current->requestPasswordReset(UsernameInput->text, {this, succeeded}, {this, failed});
    SwitchOff();
}

void ResendConfirmationEmail::Init() {
    ResendEmailButton->onClick.listen({this, &ResendConfirmationEmail::resend});
}

// There is no isOn check and no SwitchOff, so a further tap sends a further request. The handlers
// only log and need nothing from the page.
void ResendConfirmationEmail::resend() {
    const auto succeeded = [] { Log::info("Resend confirmation email successful"); };
    const auto failed = [](WebStoreError error) {
        Log::info("Resend confirmation email failed. Description: {}", error.message);
    };
    AccountService::current->resendConfirmation(UsernameInput->text, {this, succeeded}, {this, failed});
}

} // namespace Recipes
