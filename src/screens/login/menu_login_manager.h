#pragma once

#include "screens/login/form_pages.h"
#include "screens/login/message_pages.h"

enum class LoginDialogPage {
    None = 0,
    AuthorizationPage = 3,
    ResetPasswordPage,
    ResendConfirmationEmail,
    LoginSucceeded,
    LoginFailed,
    LogoutSubmit,
    ResetPasswordSucceeded,
    ResetPasswordError,
    RegistrationSucceeded,
    RegistrationFailed,
    LinkEmailPasswordPage,
};

/// The login dialog: shows one of its pages at a time, and turns each answer into the next page.
/// Any page may be missing.
class MenuLoginManager : public MenuUI {
public:
    using Page = LoginDialogPage;

    Ref<Recipes::RegistrationPage> registrationPage; ///< Its answers come here, but only a scene shows it.
    Ref<Recipes::AuthorizationPage> authorizationPage;
    Ref<Recipes::ResetPasswordPage> resetPassword;
    Ref<Recipes::ResendConfirmationEmail> resendConfirmationEmail;
    Ref<Recipes::LinkEmailPasswordPage> linkEmailPasswordPage;
    Ref<MenuUI> menuLoginSucceeded;
    Ref<MenuUI> menuLoginFailed;
    Ref<MenuUI> menuLogoutSubmit;
    Ref<MenuUI> menuRegistrationSucceeded;
    Ref<RegistrationFailedPage> menuRegistrationFailed;
    Ref<MenuUI> menuResetPasswordSucceeded;
    Ref<MenuUI> menuResetPasswordError;
    COMPONENT(MenuLoginManager, MenuUI, registrationPage, authorizationPage, resetPassword,
              resendConfirmationEmail, linkEmailPasswordPage, menuLoginSucceeded, menuLoginFailed,
              menuLogoutSubmit, menuRegistrationSucceeded, menuRegistrationFailed, menuResetPasswordSucceeded,
              menuResetPasswordError, OnAuthorizationPage, OnRegistrationPage, OnResetPassword)

    using MenuUI::SwitchOff, MenuUI::SwitchOn;
    void SwitchOn(Action onOk, Action onCancel, Page page, Action onOn = {});
    void SwitchOn(Action onOn) override;
    void SwitchOff(Action onComplete) override;

    /// Shows that page and hides the others; one that is in mid-switch follows as soon as it can.
    /// A closed dialog shows none, so an answer that comes late opens nothing.
    void ActivatePage(Page page);

    // For the scene's buttons.
    void OnAuthorizationPage() { ActivatePage(Page::AuthorizationPage); }
    void OnRegistrationPage() { ActivatePage(Page::LinkEmailPasswordPage); }
    void OnResetPassword() { ActivatePage(Page::ResetPasswordPage); }

protected:
    void Init() override;
    void eachFrame() override;

private:
    std::vector<std::pair<Page, Ref<MenuUI>>> pages() const;
    void switchPages();
    Task activateAtEndOfFrame(Page page);

    void OnAuthComplete(std::optional<WebStoreUserInfo> userInfo, WebStoreOutcome error);
    void OnRegistrationSuccess() { ActivatePage(Page::RegistrationSucceeded); }
    void OnRegistrationError(WebStoreError error);
    void OnLinkEmailPasswordSuccess();
    void OnLinkEmailPasswordError(WebStoreError error);
    void OnResetPasswordSucceeded() { ActivatePage(Page::ResetPasswordSucceeded); }
    void OnResetPasswordError(WebStoreError) { ActivatePage(Page::ResetPasswordError); }

    Page wanted = Page::None;
    bool wantedWasShown = false; ///< A form hides itself when it is sent, and must then stay hidden.
};
