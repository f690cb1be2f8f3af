#include "services/webstore/local_account_service.h"

#include "engine/base/errands.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "services/webstore/account_book.h"
#include "services/webstore/secrets.h"

#include <tuple>

REGISTER_COMPONENT(LocalAccountService);

namespace {

std::string tokenFileName(const std::string& key) {
    return Files::safeName(key) + ".token";
}

/// Either all of the work lasts, or none of it and the error says why.
std::optional<WebStoreError> transact(const std::function<void(AccountBook&)>& work) try {
    AccountBook book;
    work(book);
    book.commit();
    return std::nullopt;
} catch (const AccountBook::Refusal& refusal) {
    return refusal.error;
} catch (const std::runtime_error& failure) {
    return WebStoreError{WebStoreError::Type::Unavailable, "503", failure.what()};
}

} // namespace

template <class Work, class... Result>
void LocalAccountService::serve(Work work, Callback<Result...> onSuccess, OnError onError) {
    // The book is read, changed and written beside the game, as a server far away would do it, so
    // that neither the disk nor the hashing of a password (a tenth of a second) costs a frame. The
    // answer comes in a later frame; the errands run in order, and so the answers come in order.
    struct Outcome {
        std::tuple<Result...> result;
        std::optional<WebStoreError> error;
    };
    const auto answer = Errands::send(
        [work] {
            Outcome outcome;
            outcome.error = transact([&](AccountBook& book) {
                if constexpr (sizeof...(Result) == 0)
                    work(book);
                else
                    outcome.result = std::tuple(work(book));
            });
            return outcome;
        },
        Errands::AtTheEnd::finished); // The book changes even if the answer comes too late.
    answerOnceDone([=] {
        if (!answer.isDone())
            return false;
        Outcome outcome = answer.take();
        if (outcome.error)
            onError(*outcome.error);
        else
            std::apply(onSuccess, outcome.result);
        return true;
    });
}

void LocalAccountService::answerOnceDone(std::function<bool()> tryToAnswer) {
    after(0, [this, tryToAnswer] {
        if (!tryToAnswer())
            answerOnceDone(tryToAnswer);
    });
}

AccountService::OnToken LocalAccountService::remembering(OnToken onSuccess) {
    return {this, [this, onSuccess](std::string token) {
                currentToken = token;
                onSuccess(token);
            }};
}

void LocalAccountService::logInByDevice(WebStoreDeviceInfo device, OnToken onSuccess, OnError onError) {
    serve([=](AccountBook& book) { return book.logInByDevice(device); }, remembering(onSuccess), onError);
}

void LocalAccountService::signIn(std::string username, std::string password, bool rememberMe,
                                 OnToken onSuccess, OnError onError) {
    const auto work = [=](AccountBook& book) { return book.signIn(username, password, rememberMe); };
    serve(work, remembering(onSuccess), onError);
}

void LocalAccountService::getUserInfo(std::string token, Callback<WebStoreUserInfo> onSuccess,
                                      OnError onError) {
    serve([=](AccountBook& book) { return book.userInfo(token); }, onSuccess, onError);
}

void LocalAccountService::logOutEverywhere(std::string token, Action onSuccess, OnError onError) {
    serve([=](AccountBook& book) { book.logOutEverywhere(token); }, onSuccess, onError);
}

void LocalAccountService::registerAccount(WebStoreCredentials credentials, Action onSuccess,
                                          OnError onError) {
    serve([=](AccountBook& book) { book.registerAccount(credentials); }, onSuccess, onError);
}

void LocalAccountService::requestPasswordReset(std::string email, Action onSuccess, OnError onError) {
    serve([=](AccountBook& book) { book.requestPasswordReset(email); }, onSuccess, onError);
}

void LocalAccountService::resendConfirmation(std::string username, Action onSuccess, OnError onError) {
    serve([=](AccountBook& book) { book.resendConfirmation(username); }, onSuccess, onError);
}

void LocalAccountService::listDevices(Callback<std::vector<WebStoreDevice>> onSuccess, OnError onError) {
    serve([token = currentToken](AccountBook& book) { return book.devices(token); }, onSuccess, onError);
}

void LocalAccountService::linkDevice(WebStoreDeviceInfo device, Action onSuccess, OnError onError) {
    serve([token = currentToken, device](AccountBook& book) { book.linkDevice(token, device); }, onSuccess,
          onError);
}

void LocalAccountService::unlinkDevice(int id, Action onSuccess, OnError onError) {
    serve([token = currentToken, id](AccountBook& book) { book.unlinkDevice(token, id); }, onSuccess,
          onError);
}

void LocalAccountService::addCredentials(WebStoreCredentials credentials, Callback<bool> onSuccess,
                                         OnError onError) {
    const auto work = [token = currentToken, credentials](AccountBook& book) {
        book.addCredentials(token, credentials);
        return true;
    };
    serve(work, onSuccess, onError);
}

// The token's file is written and removed beside the game, since even a file that need not reach the
// disk at once takes a frame's worth of time to make; this run knows the token anyway. Errands run in
// the order in which they were sent, so the file ends as the last of them leaves it.

void LocalAccountService::saveToken(const std::string& key, const std::string& token) {
    tokens[key] = token;
    Errands::post([name = tokenFileName(key), token] {
        try {
            // A lost token costs nothing: the next start signs in by the device again and gets a new one.
            Secrets::write(name, token, Files::Durability::cache);
        } catch (const std::system_error& failure) {
            Log::warning("cannot keep the login: {}", failure.what());
        }
    });
}

std::string LocalAccountService::loadToken(const std::string& key) {
    if (!tokens.contains(key))
        tokens[key] = Files::read(Secrets::pathOf(tokenFileName(key))).value_or("");
    return tokens[key];
}

void LocalAccountService::deleteToken(const std::string& key) {
    tokens[key].clear();
    Errands::post([path = Secrets::pathOf(tokenFileName(key))] {
        try {
            Files::remove(path);
        } catch (const std::system_error& failure) {
            Log::warning("cannot forget the login: {}", failure.what());
        }
    });
}
