#pragma once

#include "flow/game.h"

class MenuLoginManager;
class TextWidget;
enum class LoginDialogPage;

/// A screen with the account controls: a login button behind the parental gate, a logout button, and a
/// sign that something is loading while neither applies. Each control is optional.
class GameWebStoreSupport : public Game {
public:
    Ref<Object> buttonWebStoreLogin;
    Ref<Object> buttonWebStoreLogout;
    Ref<Object> buttonWebStoreLoading;
    Ref<MenuLoginManager> menuWebStoreLoginManager;
    Ref<TextWidget> textUsername;
    COMPONENT(GameWebStoreSupport, Game, buttonWebStoreLogin, buttonWebStoreLogout, buttonWebStoreLoading,
              menuWebStoreLoginManager, textUsername, (void())OnWebStoreLogin, OnWebStoreLogout,
              OnWebStoreLoginComplete, OnWebStoreLoginFailed)

    static bool HasEmail();
    /// Where a login begins: signing in after a sign-out, otherwise adding an address to the device's
    /// account.
    static LoginDialogPage LoginPage();

    void OnWebStoreLogin() { OnWebStoreLogin({}); }
    /// Calls back when the dialog has closed, and not at all when the gate was not passed.
    void OnWebStoreLogin(Action onComplete);
    /// Without the gate.
    void OnWebStoreLoginDirect(Action onComplete);
    void WebStoreLogin(Action onComplete, LoginDialogPage page);
    /// Asks first.
    void OnWebStoreLogout();
    /// Calls back with false when the dialog was cancelled.
    void LinkEmailToAccount(Callback<bool> onComplete);

    /// Brings the controls up to date with the account.
    void WebStoreStateChanged();
    void OnWebStoreInitComplete() { WebStoreStateChanged(); }
    void OnWebStoreLoginComplete() { WebStoreStateChanged(); }
    void OnWebStoreLoginFailed() { WebStoreStateChanged(); }

protected:
    void Init() override;
    void whenDestroyed() override;
    virtual void OnWebStoreStateChanged() {}

    void SetWebStoreButtons(bool signInOn, bool signOutOn);
    void CheckWebStoreButtons() { SetWebStoreButtons(!HasEmail(), HasEmail()); }
    /// While it is, and while it closes, the back key is the dialog's.
    bool isLoginDialogUp() const;
};
