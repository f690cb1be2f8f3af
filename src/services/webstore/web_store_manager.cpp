/*
 * Keeps the player's web store login: it asks the current account service for tokens, profiles and
 * device links, and stores the outcome. Start-up waits for a service and for the first screens,
 * then runs a login by device followed by a request for the profile, and reports ready however
 * that ends. Each operation hands its callbacks to the service and ends in one function that first
 * updates the token or profile and then tells the caller and the event. The token lives with the
 * service under the app's id, while the profile is held here and decides whether the player counts
 * as signed in.
 */
#include "services/webstore/web_store_manager.h"

#include "core/obj_base.h"
#include "core/tools.h"
#include "engine/base/errands.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "services/webstore/local_account_service.h"
#include "services/webstore/secrets.h"

#include <mutex>
#include <optional>
#include <span>

REGISTER_COMPONENT(WebStoreManager);

namespace {

/// Seconds of game time that the first screens have to themselves.
constexpr float startUpDelay = 5;
constexpr float startUpRetryDelay = 0.5f;

constexpr const char* silentLoginStep = "SilentLogin";
constexpr const char* userInfoStep = "GetUserInfo";
constexpr const char* signInStep = "SignIn";

// Looked up at each use, so a service that replaces another is picked up at once. There must be a
// current one; InitProcess waits for it before the first login.
AccountService& service() {
    return *AccountService::current;
}

WebStoreError ownError(std::string message) {
    return {WebStoreError::Type::UnknownError, "", std::move(message)};
}

Ref<Object> makeSeparateHost() {
    Log::warning("there is no root, so WebStoreManager gets an object of its own");
    const Ref<Object> host = Object::create("WebStoreManager");
    host->keepAcrossLoads();
    host->setHold(Hold::ignores);
    return host;
}

// Accepts the stored id only at its full length, 20 bytes as 40 hexadecimal digits. A missing, cut
// or overlong file gives a new id, which then takes the file's place.
std::string loadOrMakeDeviceId() {
    constexpr const char* fileName = "device-id";
    constexpr std::size_t bytes = 20;
    if (const auto stored = Files::read(Secrets::pathOf(fileName)); stored && stored->size() == 2 * bytes)
        return *stored;
    const std::string id = Secrets::random(bytes);
    // Beside the game, since waiting for the disk would stall the frame. This run has the id anyway.
    Errands::post([id] {
        try {
            Secrets::write(fileName, id);
        } catch (const std::system_error& failure) {
            Log::warning("cannot keep the device's identifier: {}", failure.what());
        }
    });
    return id;
}

/// Read once a run, from the data folder.
std::optional<std::string> deviceId;
// Empties the cache at this stage of a reset, so that the next DeviceID reads the file again.
const Resets::Entry forgetDeviceId(Resets::Stage::game, [] { deviceId.reset(); });

} // namespace

// Start-up.

void WebStoreManager::Init() {
    if (Instance) {
        Log::error("Init error: WebStoreManager.Instance already exists");
        return;
    }
    // The service is added before the manager, whose start-up can do nothing but wait until there
    // is one.
    const Ref<Object> host = ObjBase::Root ? ObjBase::Root : makeSeparateHost();
    if (!AccountService::current)
        host->add<LocalAccountService>();
    host->add<WebStoreManager>();
}

void WebStoreManager::whenCreated() {
    if (Instance)
        Log::error("WebStoreManager.Instance already exists");
    else
        Instance = this;
    InitProcess();
}

bool WebStoreManager::IsReadyToInit() const {
    return AccountService::current && Time::now() > startUpDelay;
}

void WebStoreManager::InitProcess() {
    if (!IsReadyToInit()) {
        // Asks again every half second until both conditions hold, so the login starts up to about
        // half a second after they do.
        startTask(Tools::IEAction(startUpRetryDelay, {this, &WebStoreManager::InitProcess}));
        return;
    }
    // The login comes first because GetUserInfo needs the token that it stores. The step names are
    // the same ones that endSilentLogin and endGetUserInfo fire with their events.
    processorInit = WebStoreManager_ActionsListProcessor::start(
        {{silentLoginStep, [this] { SilentLogin(); }}, {userInfoStep, [this] { GetUserInfo(); }}},
        {this, &WebStoreManager::Ready});
}

// The outcome is ignored on purpose of being ready: a failed login also ends the start-up. The
// exchange sets the flag before the event is raised, so listeners already see IsReady as true, and
// a second call raises nothing.
void WebStoreManager::Ready(WebStoreOutcome) {
    processorInit.reset();
    if (!std::exchange(isReady, true))
        onReady();
}

// What is known.

std::string WebStoreManager::DeviceID() {
    if (Device::kind() == PlatformKind::android && !Device::secureId().empty())
        return Device::secureId();
    // Errands may ask too; the first of all reads the file, while the others wait.
    static std::mutex reading;
    const std::lock_guard lock(reading);
    if (!deviceId)
        deviceId = loadOrMakeDeviceId();
    return *deviceId;
}

WebStoreDeviceInfo WebStoreManager::DeviceInfo() {
    using enum WebStoreDeviceInfo::Type;
    // Only two types exist here, so every platform other than iOS reports itself as Android.
    return {Device::kind() == PlatformKind::iOS ? iOS : Android, Device::name(), DeviceID()};
}

void WebStoreManager::StoreLoginState(RecordAccount::LoginState state) {
    ACCOUNT::SetWebStoreLoginState(state);
    ACCOUNT::SaveSoon();
}

// Takes the nickname, then first and last name together, then the name, then the email. A first
// name without a last name is passed over: with no nickname and no name either, the email is
// shown. The result is empty without a profile or when all of these are empty, which UserName
// turns into "unknown".
std::string WebStoreManager::displayName() const {
    if (!userInfo)
        return "";
    if (!userInfo->nickname.empty())
        return userInfo->nickname;
    if (!userInfo->firstName.empty() && !userInfo->lastName.empty())
        return userInfo->firstName + ' ' + userInfo->lastName;
    return userInfo->name.empty() ? userInfo->email : userInfo->name;
}

std::string WebStoreManager::Token() const {
    return service().loadToken(ACCOUNT::APP_ID());
}

// An empty token removes the stored entry, so a failed login can pass "" here and leave nothing
// behind from an earlier one.
void WebStoreManager::SetToken(const std::string& token) {
    if (token.empty())
        service().deleteToken(ACCOUNT::APP_ID());
    else
        service().saveToken(ACCOUNT::APP_ID(), token);
}

// Logging in by device.

void WebStoreManager::SilentLogin(AccountService::OnToken onComplete) {
    const WebStoreDeviceInfo info = DeviceInfo();
    Log::info("Ws-Ws-Ws SilentLogin: deviceInfo.deviceType={} deviceInfo.device={} deviceInfo.deviceId={}",
              info.deviceType == WebStoreDeviceInfo::Type::iOS ? "iOS" : "Android", info.device,
              Secrets::masked(info.deviceId));
    logInByDevice(std::move(onComplete));
}

// The refusal also goes through endSilentLogin, so it deletes the stored token and fires the event
// just as a login refused by the service does.
void WebStoreManager::SilentLoginX(AccountService::OnToken onComplete) {
    if (ACCOUNT::WebStoreLoginState() == RecordAccount::LoginState::SignedIn)
        logInByDevice(std::move(onComplete));
    else
        endSilentLogin("", ownError("signed out"), onComplete);
}

// Success and failure both end in endSilentLogin; a failure is told by the empty token and the
// error.
void WebStoreManager::logInByDevice(AccountService::OnToken onComplete) {
    const auto onToken = [=, this](std::string token) { endSilentLogin(token, std::nullopt, onComplete); };
    const auto onError = [=, this](WebStoreError error) {
        Log::warning("Ws-Ws-Ws SilentLogin failed: {}", error.message);
        endSilentLogin("", error, onComplete);
    };
    service().logInByDevice(DeviceInfo(), {this, onToken}, {this, onError});
}

void WebStoreManager::endSilentLogin(const std::string& token, const WebStoreOutcome& error,
                                     const AccountService::OnToken& onComplete) {
    // Stored before anyone is told, because the callback and the listeners may read Token() at
    // once.
    SetToken(token);
    onComplete(token);
    onSilentSignInComplete.fire(silentLoginStep, error);
}

// The profile.

void WebStoreManager::GetUserInfo(OnUserInfo callback) {
    // There is one slot for the callback, so a new request replaces the callback of one that is
    // still waiting.
    onGetUserInfoCallback = std::move(callback);
    const auto onInfo = [this](WebStoreUserInfo info) {
        Log::info(
            "Ws-Ws-Ws: WebStoreManager.OnGetUserInfoSuccess: user info loaded: nickname={} name={} email={}",
            info.nickname, info.name, info.email);
        endGetUserInfo(info, std::nullopt);
    };
    const auto onError = [this](WebStoreError error) {
        SetToken("");
        endGetUserInfo(std::nullopt, error);
    };
    // Without a token no request is made, and the caller gets its error before GetUserInfo
    // returns.
    if (Token().empty())
        onError(ownError("token is null"));
    else
        service().getUserInfo(Token(), {this, onInfo}, {this, onError});
}

void WebStoreManager::endGetUserInfo(std::optional<WebStoreUserInfo> info, const WebStoreOutcome& error) {
    // Set before the callback and the event, so both see the new IsSignedIn. A failure passes
    // nullopt, which ends the signed-in state.
    userInfo = std::move(info);
    onGetUserInfoCallback(userInfo, error);
    onGetUserInfoComplete.fireOnce(userInfoStep, error);
}

// Signing in and out.

void WebStoreManager::SignIn(std::string username, std::string password, bool rememberMe,
                             OnOutcome onComplete) {
    // The token is stored first, since the device calls that follow are meant for the account just
    // signed in to. The step ends only after the linking has been answered.
    const auto onToken = [this](std::string token) {
        SetToken(token);
        // The sign-in counts even when the device could not be moved.
        LinkDeviceToAccount({this, [this](WebStoreOutcome) { endSignIn(std::nullopt); }});
    };
    // Copies the name and password, because the step may run after SignIn has returned.
    const auto signIn = [=, this] {
        service().signIn(username, password, rememberMe, {this, onToken},
                         {this, [this](WebStoreError error) { endSignIn(error); }});
    };
    WebStoreManager_ActionsListProcessor::start(
        {{signInStep, signIn}, {userInfoStep, [this] { GetUserInfo(); }}}, std::move(onComplete));
}

void WebStoreManager::endSignIn(WebStoreOutcome error) {
    onSignInComplete.fireOnce(signInStep, error);
}

// The devices are unlinked while the login still holds, since logging out everywhere ends it. The
// outcome of the unlinking is ignored and the logout is tried in any case. Only its success clears
// the login here, yet the caller is called back either way and must ask Token() or IsSignedIn() to
// tell the difference.
void WebStoreManager::SignOut(Action onComplete) {
    const auto onLoggedOut = [this] {
        Clear();
        endSignOut();
    };
    const auto logOut = [=, this](WebStoreOutcome) {
        onSignOutComplete = onComplete;
        service().logOutEverywhere(Token(), {this, onLoggedOut},
                                   {this, [this](WebStoreError) { endSignOut(); }});
    };
    UnlinkAllDevicesFromAccount({this, logOut});
}

void WebStoreManager::endSignOut() {
    // Takes the callback out of the member before running it, so a callback that starts another
    // sign-out cannot have the new one wiped, and none runs twice.
    std::exchange(onSignOutComplete, {})();
}

// Works on this side only and asks nothing of the service's sessions. The state SignedOut makes a
// later SilentLoginX refuse; SilentLogin does not look at it.
void WebStoreManager::Clear() {
    SetToken("");
    userInfo.reset();
    StoreLoginState(RecordAccount::LoginState::SignedOut);
    Log::info("Ws-Ws-Ws: Clear: ACCOUNT.WebStoreLoginState={}",
              boost::describe::enum_to_string(ACCOUNT::WebStoreLoginState(), ""));
}

void WebStoreManager::LinkEmailToAccount(std::string email, std::string password,
                                         Callback<bool, WebStoreOutcome> onComplete) {
    service().addCredentials({"", std::move(email), std::move(password)},
                             {this, [=](bool mailed) { onComplete(mailed, std::nullopt); }},
                             {this, [=](WebStoreError error) { onComplete(false, error); }});
}

// The account's devices.

void WebStoreManager::GetUserDevices(Callback<std::vector<WebStoreDevice>> onComplete) {
    // A failed request is answered like an account with no devices. UnlinkAllDevicesFromAccount
    // then has nothing to unlink and reports success.
    const auto onError = [=](WebStoreError) {
        Log::info("Ws-Ws-Ws GetUserDevices: user has no devices");
        onComplete({});
    };
    service().listDevices(onComplete, {this, onError});
}

// Unlinks first, so that this device ends up as the only one. The outcome of the unlinking is not
// passed on: the link is tried regardless, and its result alone reaches the caller.
void WebStoreManager::LinkDeviceToAccount(OnOutcome onComplete) {
    UnlinkAllDevicesFromAccount({this, [=, this](WebStoreOutcome) { linkThisDevice(onComplete); }});
}

void WebStoreManager::linkThisDevice(const OnOutcome& onComplete) {
    const auto onError = [=](WebStoreError error) {
        Log::warning("Ws-Ws-Ws LinkDeviceToAccount unable to link device id={}", Secrets::masked(DeviceID()));
        Log::warning("Ws-Ws-Ws LinkDeviceToAccount error={}", error.message);
        onComplete(error);
    };
    service().linkDevice(DeviceInfo(), {this, [=] { onComplete(std::nullopt); }}, {this, onError});
}

void WebStoreManager::UnlinkAllDevicesFromAccount(OnOutcome onComplete) {
    GetUserDevices(
        {this, [=, this](std::vector<WebStoreDevice> devices) { unlinkDevices(devices, onComplete); }});
}

// Sends one request per device and calls back once. With three devices, the first two requests
// carry no callbacks and the third one answers for them.
void WebStoreManager::unlinkDevices(const std::vector<WebStoreDevice>& devices, const OnOutcome& onComplete) {
    const auto onSuccess = [=] {
        Log::info("Ws-Ws-Ws UnLinkDeviceToAccount: succeeded");
        onComplete(std::nullopt);
    };
    const auto onError = [=](WebStoreError error) {
        Log::warning("Ws-Ws-Ws UnLinkDeviceToAccount failed: error={}", error.message);
        onComplete(error);
    };
    // Needed before the loop: with no devices, size() - 1 would wrap round to a huge number and
    // back() would have no element to give.
    if (devices.empty()) {
        onSuccess();
        return;
    }
    // The requests are served in order, so the answer to the last stands for all.
    for (const WebStoreDevice& device : std::span(devices).first(devices.size() - 1))
        service().unlinkDevice(device.id, {}, {});
    service().unlinkDevice(devices.back().id, {this, onSuccess}, {this, onError});
}
