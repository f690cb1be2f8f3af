/*
 * Drives the login dialog as a small state machine. Init hooks the callbacks of the forms to
 * handlers here, each handler calls ActivatePage with the page that fits the answer, and
 * switchPages brings the pages in line with wanted, at once and again in every frame. All changes
 * of page go through ActivatePage, which also turns any request into None while the dialog is not
 * on.
 */
#include "screens/login/menu_login_manager.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(MenuLoginManager);

void MenuLoginManager::Init() {
    if (authorizationPage)
        authorizationPage->onComplete = {this, &MenuLoginManager::OnAuthComplete};
    if (registrationPage) {
        registrationPage->onSuccess = {this, &MenuLoginManager::OnRegistrationSuccess};
        registrationPage->onError = {this, &MenuLoginManager::OnRegistrationError};
    }
    if (linkEmailPasswordPage) {
        linkEmailPasswordPage->onSuccess = {this, &MenuLoginManager::OnLinkEmailPasswordSuccess};
        linkEmailPasswordPage->onError = {this, &MenuLoginManager::OnLinkEmailPasswordError};
    }
    if (resetPassword) {
        resetPassword->onSuccess = {this, &MenuLoginManager::OnResetPasswordSucceeded};
        resetPassword->onError = {this, &MenuLoginManager::OnResetPasswordError};
    }
}

void MenuLoginManager::SwitchOn(Action onOk, Action onCancel, Page page, Action onOn) {
    SwitchOn(std::move(onOk), std::move(onCancel), std::move(onOn));
    // The page has to wait: SwitchOn(Action) sets it to None, and ActivatePage accepts a page only
    // once isOn is set.
    startTask(activateAtEndOfFrame(page));
}

Task MenuLoginManager::activateAtEndOfFrame(Page page) {
    co_await Wait::endOfFrame();
    ActivatePage(page);
}

void MenuLoginManager::SwitchOn(Action onOn) {
    // Clears the page left from the last use before the dialog shows again.
    ActivatePage(Page::None);
    MenuUI::SwitchOn(std::move(onOn));
}

void MenuLoginManager::SwitchOff(Action onComplete) {
    MenuUI::SwitchOff(std::move(onComplete));
    // A dialog that is still opening refuses, and then keeps its page.
    if (!isOn)
        ActivatePage(Page::None);
}

void MenuLoginManager::ActivatePage(Page page) {
    wanted = isOn ? page : Page::None;
    // Lets a page be shown a second time: asking for AuthorizationPage after that form was sent
    // and hid itself brings it back.
    wantedWasShown = false;
    for (const auto& [value, menu] : pages())
        menu->object().setActive(true);
    switchPages();
}

void MenuLoginManager::eachFrame() {
    MenuUI::eachFrame();
    switchPages();
}

// Runs in every frame because a page in mid-switch may not obey at the first call. The wanted page
// is asked until IsOn() confirms it, and after that it is left alone. Without wantedWasShown, a
// form that hides on sending would be reopened in the next frame.
void MenuLoginManager::switchPages() {
    for (const auto& [value, menu] : pages()) {
        if (value != wanted) {
            menu->SwitchOn(false, {});
        } else if (!wantedWasShown) {
            menu->SwitchOn(true, {});
            wantedWasShown = menu->IsOn();
        }
    }
}

std::vector<std::pair<MenuLoginManager::Page, Ref<MenuUI>>> MenuLoginManager::pages() const {
    // A new page must be entered here, or activating it would hide the others and show nothing.
    // The registrationPage is not in the list, so nothing here switches it.
    std::vector<std::pair<Page, Ref<MenuUI>>> present = {
        {Page::AuthorizationPage, authorizationPage},
        {Page::ResetPasswordPage, resetPassword},
        {Page::ResendConfirmationEmail, resendConfirmationEmail},
        {Page::LoginSucceeded, menuLoginSucceeded},
        {Page::LoginFailed, menuLoginFailed},
        {Page::ResetPasswordError, menuResetPasswordError},
        {Page::ResetPasswordSucceeded, menuResetPasswordSucceeded},
        {Page::RegistrationSucceeded, menuRegistrationSucceeded},
        {Page::RegistrationFailed, menuRegistrationFailed},
        {Page::LogoutSubmit, menuLogoutSubmit},
        {Page::LinkEmailPasswordPage, linkEmailPasswordPage},
    };
    // Drops the pages that the scene does not have, so callers can use each entry without a null
    // check.
    std::erase_if(present, [](const auto& entry) { return !entry.second; });
    return present;
}

// Only the profile decides: a sign-in that reports no error but brings no profile also ends on
// LoginFailed.
void MenuLoginManager::OnAuthComplete(std::optional<WebStoreUserInfo> userInfo, WebStoreOutcome) {
    ActivatePage(userInfo ? Page::LoginSucceeded : Page::LoginFailed);
}

// Serves refused links as well as refused registrations. The reason is written before the page is
// activated, so the page does not appear with the text of an earlier refusal.
void MenuLoginManager::OnRegistrationError(WebStoreError error) {
    if (menuRegistrationFailed)
        menuRegistrationFailed->SetError(error);
    ActivatePage(Page::RegistrationFailed);
}

void MenuLoginManager::OnLinkEmailPasswordSuccess() {
    Log::info("OnLinkEmailPasswordSuccess");
    OnRegistrationSuccess();
}

void MenuLoginManager::OnLinkEmailPasswordError(WebStoreError error) {
    Log::info("OnLinkEmailPasswordError: Registration failed. Description: {}", error.message);
    OnRegistrationError(std::move(error));
}
