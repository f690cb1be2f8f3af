#pragma once

#include "services/webstore/account_service.h"

#include <map>

class AccountBook;

/// A user service that lives in the folder "webstore" of the data folder and contacts nobody.
/// The mails that it would send are written to "webstore/outbox".
class LocalAccountService : public AccountService {
public:
    COMPONENT(LocalAccountService, AccountService)

    void logInByDevice(WebStoreDeviceInfo device, OnToken onSuccess, OnError onError) override;
    void signIn(std::string username, std::string password, bool rememberMe, OnToken onSuccess,
                OnError onError) override;
    void getUserInfo(std::string token, Callback<WebStoreUserInfo> onSuccess, OnError onError) override;
    void logOutEverywhere(std::string token, Action onSuccess, OnError onError) override;
    void registerAccount(WebStoreCredentials credentials, Action onSuccess, OnError onError) override;
    void requestPasswordReset(std::string email, Action onSuccess, OnError onError) override;
    void resendConfirmation(std::string username, Action onSuccess, OnError onError) override;

    void listDevices(Callback<std::vector<WebStoreDevice>> onSuccess, OnError onError) override;
    void linkDevice(WebStoreDeviceInfo device, Action onSuccess, OnError onError) override;
    void unlinkDevice(int id, Action onSuccess, OnError onError) override;
    void addCredentials(WebStoreCredentials credentials, Callback<bool> onSuccess, OnError onError) override;

    void saveToken(const std::string& key, const std::string& token) override;
    std::string loadToken(const std::string& key) override;
    void deleteToken(const std::string& key) override;

private:
    /// Does the work on the book and commits it beside the game, and answers with the work's result in
    /// the first frame after. The work runs on another thread, so it takes what it needs by value.
    template <class Work, class... Result>
    void serve(Work work, Callback<Result...> onSuccess, OnError onError);
    /// Tries in each frame until it answers.
    void answerOnceDone(std::function<bool()> tryToAnswer);
    /// Makes a token the current login before passing it on.
    OnToken remembering(OnToken onSuccess);

    std::string currentToken;
    std::map<std::string, std::string> tokens; ///< By key; right even when a file could not be written.
};
