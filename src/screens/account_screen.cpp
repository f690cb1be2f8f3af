/*
 * Keeps the login, logout and loading controls in step with the account, and takes the user
 * through the login dialog to change it. Init shows the loading sign until the store manager is
 * ready, and then WebStoreStateChanged writes the name, sets the buttons and calls the subclass
 * hook. Signing in and signing out both hide the two buttons before the dialog opens, so each of
 * the dialog's callbacks has to lead back to CheckWebStoreButtons.
 */
#include "screens/account_screen.h"

#include "core/localization.h"
#include "core/settings.h"
#include "engine/ui/text_widget.h"
#include "flow/cards/menu_enter_code.h"
#include "screens/login/menu_login_manager.h"

REGISTER_COMPONENT(GameWebStoreSupport);

using Page = MenuLoginManager::Page;

void GameWebStoreSupport::Init() {
    Log::info("Ws-Ws-Ws GameWebStoreSupport.Init");
    Game::Init();
    // A manager that is ready already is read at once, without listening for onReady.
    if (WebStoreManager::Instance->IsReady()) {
        WebStoreStateChanged();
        return;
    }
    SetWebStoreButtons(false, false);
    WebStoreManager::Instance->onReady.listen({this, &GameWebStoreSupport::OnWebStoreInitComplete});
}

void GameWebStoreSupport::whenDestroyed() {
    // The listener is bound to this screen and must not outlive it. The manager may itself be gone
    // by now, hence the test.
    if (WebStoreManager::Instance)
        WebStoreManager::Instance->onReady.stopListening(this);
    Game::whenDestroyed(); // Which logs the name and " destroyed".
}

bool GameWebStoreSupport::HasEmail() {
    const auto& profile = WebStoreManager::Instance->UserInfo();
    return profile && !profile->email.empty();
}

Page GameWebStoreSupport::LoginPage() {
    const bool signedOut = ACCOUNT::WebStoreLoginState() == RecordAccount::LoginState::SignedOut;
    return signedOut ? Page::AuthorizationPage : Page::LinkEmailPasswordPage;
}

void GameWebStoreSupport::OnWebStoreLogin(Action onComplete) {
    // With advertising on, the dialog opens directly; otherwise the parental code comes first. The
    // empty second action is why nobody is called back when the code is not passed.
    const Action open{this, [=, this] { OnWebStoreLoginDirect(onComplete); }};
    if (Settings::get().advertising)
        open();
    else
        MenuEnterCode::EnterCode(open, {},
                                 RecordLocalization::getStringLoc("txt_parent_control").getString());
}

void GameWebStoreSupport::OnWebStoreLoginDirect(Action onComplete) {
    WebStoreLogin(std::move(onComplete), Page::None);
}

void GameWebStoreSupport::WebStoreLogin(Action onComplete, Page page) {
    // Serves both outcomes of the dialog, so onComplete cannot tell a login from a cancel. The
    // controls are refreshed before it runs.
    const auto whenClosed = [=, this] {
        WebStoreStateChanged();
        onComplete();
    };
    SetWebStoreButtons(false, false);
    menuWebStoreLoginManager->SwitchOn({this, whenClosed}, {this, whenClosed},
                                       page == Page::None ? LoginPage() : page);
}

void GameWebStoreSupport::OnWebStoreLogout() {
    const auto signOut = [this] {
        WebStoreManager::Instance->SignOut({this, &GameWebStoreSupport::WebStoreStateChanged});
    };
    SetWebStoreButtons(false, false);
    // A cancel leaves the account as it was, so only the buttons are restored and the subclass
    // hook stays silent.
    menuWebStoreLoginManager->SwitchOn({this, signOut}, {this, &GameWebStoreSupport::CheckWebStoreButtons},
                                       Page::LogoutSubmit);
}

void GameWebStoreSupport::LinkEmailToAccount(Callback<bool> onComplete) {
    menuWebStoreLoginManager->SwitchOn({this, [=] { onComplete(true); }}, {this, [=] { onComplete(false); }},
                                       Page::LinkEmailPasswordPage);
}

void GameWebStoreSupport::WebStoreStateChanged() {
    const std::string userName = WebStoreManager::Instance->UserName();
    Log::info("WebStoreManager.Instance.UserName={}", userName);
    if (textUsername)
        textUsername->setText(userName);
    // The hook comes last, so an override finds the controls already set and can still change
    // them.
    CheckWebStoreButtons();
    OnWebStoreStateChanged();
}

void GameWebStoreSupport::SetWebStoreButtons(bool signInOn, bool signOutOn) {
    const auto show = [](const Ref<Object>& control, bool on) {
        if (control)
            control->setActive(on);
    };
    show(buttonWebStoreLogin, signInOn);
    show(buttonWebStoreLogout, signOutOn);
    // Loading is the state with neither button: (false, false) shows it, while
    // CheckWebStoreButtons turns on exactly one button and so hides it.
    show(buttonWebStoreLoading, !signInOn && !signOutOn);
}

bool GameWebStoreSupport::isLoginDialogUp() const {
    const Ref<MenuLoginManager>& dialog = menuWebStoreLoginManager;
    return dialog && (dialog->IsOn() || dialog->isSwitching());
}
