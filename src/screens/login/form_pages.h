#pragma once

// The pages of the login dialog on which something is typed. Each sends its request and, but for the
// resend page, hides at once; the answer goes to its callbacks.

#include "flow/cards/menu_ui.h"
#include "services/webstore/web_store_manager.h"

class ButtonWidget;
class TextInput;
class TextWidget;
class Toggle;

namespace Recipes {

class AuthorizationPage : public MenuUI {
public:
    Ref<TextInput> UsernameInput;
    Ref<TextInput> PasswordInputField;
    Ref<Toggle> RememberMeToggle;
    Ref<ButtonWidget> AuthorizationButton;
    WebStoreManager::OnUserInfo onComplete;
    COMPONENT(AuthorizationPage, MenuUI, UsernameInput, PasswordInputField, RememberMeToggle,
              AuthorizationButton, signIn)

    using MenuUI::SwitchOn;
    /// Fills the empty inputs with what was last typed on another form.
    void SwitchOn(Action onOn) override;
    void signIn();
    void OnComplete(WebStoreOutcome error);

protected:
    void Init() override;
};

/// A form for an address and a new password. Its button shows only while they are in order.
class EmailPasswordPage : public MenuUI {
public:
    enum class UserInfoError {
        None,
        EmptyFields,
        WrongEmail,
        WrongPassword,
        PasswordsDontMatch,
        PasswordTooShort
    };

    /// What was last typed on any such form. It is never stored.
    static inline WebStoreCredentials UserLoginData;

    Ref<TextInput> UsernameInput; ///< Optional: the address stands in for a user name.
    Ref<TextInput> EmailInputField;
    Ref<TextInput> PasswordInputField;
    Ref<TextInput> PasswordInputField2;
    Ref<ButtonWidget> RegisterButton;
    Ref<TextWidget> textErrorMessage;
    Action onSuccess;
    AccountService::OnError onError;
    COMPONENT(EmailPasswordPage, MenuUI, UsernameInput, EmailInputField, PasswordInputField,
              PasswordInputField2, RegisterButton, textErrorMessage)

    WebStoreCredentials GetUserLoginData() const;
    UserInfoError GetUserInfoError() const;
    /// Empty for `None`.
    static std::string ErrorLocKey(UserInfoError error);

protected:
    void Init() override;
    void eachFrame() override;
    virtual void OnClick() {}

    /// Logs a refusal after `heading`, then passes it to `onError`.
    AccountService::OnError reportingAs(std::string heading);
};

/// Adds the address and the password to the account that the device is logged into.
class LinkEmailPasswordPage : public EmailPasswordPage {
public:
    COMPONENT(LinkEmailPasswordPage, EmailPasswordPage)

protected:
    void OnClick() override;

private:
    void link(const WebStoreCredentials& credentials);
    void OnLinkSuccess(bool res);
};

/// Makes a new account with no devices.
class RegistrationPage : public EmailPasswordPage {
public:
    COMPONENT(RegistrationPage, EmailPasswordPage)

protected:
    void OnClick() override;

private:
    void OnSuccess();
};

class ResetPasswordPage : public MenuUI {
public:
    Ref<TextInput> UsernameInput; ///< Holds the e-mail address.
    Ref<ButtonWidget> ResetPasswordButton;
    Action onSuccess;
    AccountService::OnError onError;
    COMPONENT(ResetPasswordPage, MenuUI, UsernameInput, ResetPasswordButton)

protected:
    void Init() override;

private:
    void requestReset();
};

/// Stays shown, and only logs the answer.
class ResendConfirmationEmail : public MenuUI {
public:
    Ref<TextInput> UsernameInput;
    Ref<ButtonWidget> ResendEmailButton;
    COMPONENT(ResendConfirmationEmail, MenuUI, UsernameInput, ResendEmailButton)

protected:
    void Init() override;

private:
    void resend();
};

} // namespace Recipes
