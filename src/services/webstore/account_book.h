#pragma once

#include "services/webstore/account_service.h"

#include <cstdint>

/// The accounts of the local service and their rules. Passwords, tokens and device identifiers are
/// kept only as hashes. An operation that is refused throws a `Refusal`; nothing lasts until `commit`.
class AccountBook {
public:
    struct Refusal {
        WebStoreError error;
    };

    /// Reads the book from the data folder.
    AccountBook();
    /// Writes what has changed, and the mails into the outbox. Throws `std::system_error`.
    void commit();

    /// These two give a new token.
    std::string logInByDevice(const WebStoreDeviceInfo& device);
    std::string signIn(const std::string& username, const std::string& password, bool rememberMe);
    void logOutEverywhere(const std::string& token);
    WebStoreUserInfo userInfo(const std::string& token);

    std::vector<WebStoreDevice> devices(const std::string& token);
    /// Takes the device from whichever account had it.
    void linkDevice(const std::string& token, const WebStoreDeviceInfo& device);
    void unlinkDevice(const std::string& token, int id);

    void registerAccount(const WebStoreCredentials& credentials);
    void addCredentials(const std::string& token, const WebStoreCredentials& credentials);
    /// Mails a code that stands in for the password once.
    void requestPasswordReset(const std::string& email);
    void resendConfirmation(const std::string& username);

private:
    /// A token or a mailed code.
    struct Pass {
        std::string fingerprint;
        std::int64_t goodUntil = 0; ///< A file time.
        FIELDS(Pass, fingerprint, goodUntil)

        static Pass issue(const std::string& secret, int hours);
        bool admits(const std::string& secret) const;
    };
    struct LinkedDevice {
        int id = 0;
        std::string name, fingerprint;
        FIELDS(LinkedDevice, id, name, fingerprint)
    };
    struct Account {
        std::string username, email, passwordHash;
        std::vector<LinkedDevice> devices;
        std::vector<Pass> sessions;
        Pass resetCode;
        FIELDS(Account, username, email, passwordHash, devices, sessions, resetCode)
    };
    struct Pages {
        int lastDeviceId = 0;
        std::vector<Account> accounts;
        FIELDS(Pages, lastDeviceId, accounts)
    };

    std::string text() const;
    Account& accountOf(const std::string& token);
    /// By user name or e-mail address, in any letter case; null when there is none.
    Account* findByLogin(const std::string& login);
    std::string openSession(Account& account, int hours);
    void attach(Account& account, const WebStoreDeviceInfo& device);
    void setCredentials(Account& account, const WebStoreCredentials& credentials);
    void mailConfirmation(const Account& account);
    void mail(const Account& account, std::string_view subject, std::string_view body);

    Pages pages;
    std::string textAsRead;
    std::vector<std::string> unsentMails;
};
