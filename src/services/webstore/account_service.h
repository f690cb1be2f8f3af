#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

struct WebStoreError {
    enum class Type {
        UnknownError,
        Unavailable,
        InvalidData,
        InvalidToken,
        InvalidLogin,
        AlreadyTaken,
        NotFound
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, UnknownError, Unavailable, InvalidData, InvalidToken, InvalidLogin,
                               AlreadyTaken, NotFound)

    Type type = Type::UnknownError;
    std::string code; ///< Such as "003-004"; empty for an error that did not come from the service.
    std::string message;

    std::string typeName() const { return boost::describe::enum_to_string(type, ""); }
    std::string ToString() const { return fmt::format("{} {}: {}", typeName(), code, message); }
};

/// Any of these may be empty.
struct WebStoreUserInfo {
    std::string nickname, firstName, lastName, name, email;
};

struct WebStoreDeviceInfo {
    enum class Type { Android, iOS };

    Type deviceType = Type::Android;
    std::string device;   ///< Its name.
    std::string deviceId; ///< A secret: it is enough to log in.
};

/// One of an account's devices.
struct WebStoreDevice {
    int id = 0;
};

struct WebStoreCredentials {
    static constexpr int shortestPassword = 7; ///< In characters.

    std::string username, email, password;
};

/// The web store's user service. Each request calls one of its two callbacks exactly once, in a later
/// frame; requests are served in the order they were made.
class AccountService : public Component {
public:
    using OnError = Callback<WebStoreError>;
    using OnToken = Callback<std::string>;

    /// Empty until a service has started.
    static inline Ref<AccountService> current;
    COMPONENT(AccountService, Component)

    /// Reaches the account that the device is linked to, and makes one for an unknown device.
    virtual void logInByDevice(WebStoreDeviceInfo device, OnToken onSuccess, OnError onError) = 0;
    /// `username` may also be the e-mail address.
    virtual void signIn(std::string username, std::string password, bool rememberMe, OnToken onSuccess,
                        OnError onError) = 0;
    virtual void getUserInfo(std::string token, Callback<WebStoreUserInfo> onSuccess, OnError onError) = 0;
    /// Ends every session of the token's user.
    virtual void logOutEverywhere(std::string token, Action onSuccess, OnError onError) = 0;
    virtual void registerAccount(WebStoreCredentials credentials, Action onSuccess, OnError onError) = 0;
    virtual void requestPasswordReset(std::string email, Action onSuccess, OnError onError) = 0;
    virtual void resendConfirmation(std::string username, Action onSuccess, OnError onError) = 0;

    // These act on the account of the latest successful login.

    virtual void listDevices(Callback<std::vector<WebStoreDevice>> onSuccess, OnError onError) = 0;
    virtual void linkDevice(WebStoreDeviceInfo device, Action onSuccess, OnError onError) = 0;
    virtual void unlinkDevice(int id, Action onSuccess, OnError onError) = 0;
    /// The user name may be empty. Success tells whether a mail went out to confirm the address.
    virtual void addCredentials(WebStoreCredentials credentials, Callback<bool> onSuccess,
                                OnError onError) = 0;

    // Tokens kept between runs. An unknown key has an empty one.

    virtual void saveToken(const std::string& key, const std::string& token) = 0;
    virtual std::string loadToken(const std::string& key) = 0;
    virtual void deleteToken(const std::string& key) = 0;

protected:
    void whenCreated() override { current = this; }
};
