#pragma once

#include "core/account.h"
#include "engine/scene/event.h"
#include "services/webstore/actions_list_processor.h"

/// The player's account at the web store, which the game does not need to be played. Soon after the
/// start it logs in by the device's identifier; signing in moves the device to that account, so that
/// the next run reaches it the same way. Every operation returns at once and calls back later.
class WebStoreManager : public Component {
public:
    using OnOutcome = Callback<WebStoreOutcome>;
    /// Receives the profile or the error.
    using OnUserInfo = Callback<std::optional<WebStoreUserInfo>, WebStoreOutcome>;

    static inline Ref<WebStoreManager> Instance;

    /// Raised once, when the first login has ended, well or badly.
    Event onReady;
    OnActionCompleteEvent onGetUserInfoComplete;
    OnActionCompleteEvent onSignInComplete;
    OnActionCompleteEvent onSilentSignInComplete;
    COMPONENT(WebStoreManager, Component)

    /// Adds the manager to the root object, with the local service unless another has started.
    static void Init();
    /// A secret. Android supplies it; elsewhere it is random, made once and kept in the data folder.
    static std::string DeviceID();
    static WebStoreDeviceInfo DeviceInfo();
    /// Saves the account too. A failed save is logged, and the state goes along with the next.
    static void StoreLoginState(RecordAccount::LoginState state);

    bool IsReady() const { return isReady; }
    bool IsSignedIn() const { return userInfo.has_value(); }
    const std::optional<WebStoreUserInfo>& UserInfo() const { return userInfo; }
    bool HasUserName() const { return !displayName().empty(); }
    /// "unknown" when the profile gives none.
    std::string UserName() const { return HasUserName() ? displayName() : "unknown"; }
    /// Empty when there is none.
    std::string Token() const;
    void SetToken(const std::string& token);

    /// Calls back with the token, or with an empty one when the login failed.
    void SilentLogin(AccountService::OnToken onComplete = {});
    /// The same, but it fails unless the player has signed in and asked to be remembered.
    void SilentLoginX(AccountService::OnToken onComplete = {});
    /// A failure forgets the token and the profile.
    void GetUserInfo(OnUserInfo callback = {});
    void SignIn(std::string username, std::string password, bool rememberMe, OnOutcome onComplete = {});
    /// Frees the account's devices and ends its sessions. When that fails, the login stays.
    void SignOut(Action onComplete = {});
    /// Forgets the login on this device.
    void Clear();

    /// The list is empty when it cannot be had.
    void GetUserDevices(Callback<std::vector<WebStoreDevice>> onComplete);
    /// Makes this device the only one of the current account.
    void LinkDeviceToAccount(OnOutcome onComplete = {});
    void UnlinkAllDevicesFromAccount(OnOutcome onComplete = {});
    void LinkEmailToAccount(std::string email, std::string password,
                            Callback<bool, WebStoreOutcome> onComplete);

protected:
    void whenCreated() override;

private:
    bool IsReadyToInit() const;
    void InitProcess();
    void Ready(WebStoreOutcome error);

    std::string displayName() const;
    void logInByDevice(AccountService::OnToken onComplete);
    void endSilentLogin(const std::string& token, const WebStoreOutcome& error,
                        const AccountService::OnToken& onComplete);
    void endGetUserInfo(std::optional<WebStoreUserInfo> info, const WebStoreOutcome& error);
    void endSignIn(WebStoreOutcome error);
    void endSignOut();
    void linkThisDevice(const OnOutcome& onComplete);
    void unlinkDevices(const std::vector<WebStoreDevice>& devices, const OnOutcome& onComplete);

    bool isReady = false;
    std::optional<WebStoreUserInfo> userInfo;
    OnUserInfo onGetUserInfoCallback; ///< Of the latest request.
    std::shared_ptr<WebStoreManager_ActionsListProcessor> processorInit;
    Action onSignOutComplete;
};
