#include "services/webstore/account_book.h"

#include "core/settings.h"
#include "core/stores/json_store.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "services/webstore/secrets.h"

#include <algorithm>

namespace {

using enum WebStoreError::Type;

constexpr int longestText = 254; ///< Of a name, an address or a password.
constexpr std::size_t tokenBytes = 32;
constexpr std::size_t resetCodeBytes = 8;
constexpr int resetCodeHours = 1;
constexpr int shortSessionHours = 24;
constexpr int longSessionHours = 24 * 365;
/// Every launch opens a session, so the oldest have to go.
constexpr std::size_t mostSessions = 16;

[[noreturn]] void refuse(WebStoreError::Type type, std::string code, std::string message) {
    throw AccountBook::Refusal{{type, std::move(code), std::move(message)}};
}

std::string bookName() {
    const Settings& settings = Settings::get();
    return Files::safeName(fmt::format("{}.{}.json", settings.webStoreProjectId, settings.webStoreLoginId));
}

std::string passFingerprint(const std::string& secret) {
    return Secrets::fingerprint(Settings::get().webStoreClientId + ':' + secret);
}

bool isOneShortLine(std::string_view text) {
    return Utf8::length(text) <= longestText &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool isEmailAddress(std::string_view text) {
    const auto halves = Utf8::split(text, '@');
    return isOneShortLine(text) && text.find(' ') == text.npos && halves.size() == 2 && !halves[0].empty() &&
           halves[1].find('.') != text.npos && !halves[1].starts_with('.') && !halves[1].ends_with('.');
}

/// The failure page tells the faults of code "0" apart by the words "password" and "name".
void checkForm(const WebStoreCredentials& given) {
    if (!isEmailAddress(given.email))
        refuse(InvalidData, "010-018", "The email address is not valid.");
    // A name that looks like an address could shut the owner of that address out.
    const bool mimicsAnAddress =
        given.username != given.email && given.username.find('@') != std::string::npos;
    if (mimicsAnAddress || !isOneShortLine(given.username))
        refuse(InvalidData, "0", "The user name is not valid.");
    if (Utf8::length(given.password) < WebStoreCredentials::shortestPassword ||
        !isOneShortLine(given.password))
        refuse(InvalidData, "0", "The password is not valid.");
}

void putInOutbox(const std::string& mail) {
    const auto name = [](int number) { return fmt::format("outbox/{:04}.eml", number); };
    int number = 1;
    while (Files::exists(Secrets::pathOf(name(number))))
        ++number;
    Secrets::write(name(number), mail);
}

} // namespace

AccountBook::Pass AccountBook::Pass::issue(const std::string& secret, int hours) {
    return {passFingerprint(secret), Device::utcDate().plusSeconds(std::int64_t{hours} * 3600).fileTime()};
}

bool AccountBook::Pass::admits(const std::string& secret) const {
    return Device::fileTime() < goodUntil && fingerprint == passFingerprint(secret);
}

AccountBook::AccountBook() {
    const std::string path = Secrets::pathOf(bookName());
    if (const auto stored = JsonStoreClass::LoadFromJson<Pages>(path, false))
        pages = *stored;
    else if (Files::exists(path))
        Log::warning("the web store's accounts cannot be read; they are kept as {}", Files::setAside(path));
    textAsRead = text();
}

std::string AccountBook::text() const {
    return writeJson(Stored::fromRecord(pages), StoredForm::plain);
}

void AccountBook::commit() {
    if (const std::string changed = text(); changed != textAsRead)
        Secrets::write(bookName(), changed);
    for (const std::string& mail : std::exchange(unsentMails, {}))
        putInOutbox(mail);
}

// Sessions.

std::string AccountBook::logInByDevice(const WebStoreDeviceInfo& device) {
    const std::string fingerprint = Secrets::fingerprint(device.deviceId);
    for (Account& account : pages.accounts)
        if (std::ranges::count(account.devices, fingerprint, &LinkedDevice::fingerprint))
            return openSession(account, longSessionHours);
    Account& account = pages.accounts.emplace_back();
    attach(account, device);
    return openSession(account, longSessionHours);
}

std::string AccountBook::signIn(const std::string& username, const std::string& password, bool rememberMe) {
    Account* account = findByLogin(username);
    if (!account ||
        !(account->resetCode.admits(password) || Secrets::passwordFits(account->passwordHash, password)))
        refuse(InvalidLogin, "003-001", "Wrong user name or password.");
    account->resetCode = {};
    return openSession(*account, rememberMe ? longSessionHours : shortSessionHours);
}

void AccountBook::logOutEverywhere(const std::string& token) {
    accountOf(token).sessions.clear();
}

WebStoreUserInfo AccountBook::userInfo(const std::string& token) {
    const Account& account = accountOf(token);
    WebStoreUserInfo info;
    info.nickname = account.username;
    info.email = account.email;
    return info;
}

std::string AccountBook::openSession(Account& account, int hours) {
    const std::string token = Secrets::random(tokenBytes);
    account.sessions.push_back(Pass::issue(token, hours));
    if (account.sessions.size() > mostSessions)
        account.sessions.erase(account.sessions.begin());
    return token;
}

AccountBook::Account& AccountBook::accountOf(const std::string& token) {
    for (Account& account : pages.accounts)
        for (const Pass& session : account.sessions)
            if (session.admits(token))
                return account;
    refuse(InvalidToken, "002-016", "The token is not valid.");
}

AccountBook::Account* AccountBook::findByLogin(const std::string& login) {
    const std::string wanted = Utf8::lower(Utf8::trim(login));
    for (Account& account : pages.accounts)
        if (!wanted.empty() &&
            (Utf8::lower(account.username) == wanted || Utf8::lower(account.email) == wanted))
            return &account;
    return nullptr;
}

// Devices.

std::vector<WebStoreDevice> AccountBook::devices(const std::string& token) {
    std::vector<WebStoreDevice> list;
    for (const LinkedDevice& device : accountOf(token).devices)
        list.push_back({device.id});
    return list;
}

void AccountBook::linkDevice(const std::string& token, const WebStoreDeviceInfo& device) {
    attach(accountOf(token), device);
    // Nothing could ever reach these again.
    std::erase_if(pages.accounts,
                  [](const Account& account) { return account.email.empty() && account.devices.empty(); });
}

void AccountBook::unlinkDevice(const std::string& token, int id) {
    if (!std::erase_if(accountOf(token).devices,
                       [id](const LinkedDevice& device) { return device.id == id; }))
        refuse(NotFound, "003-061", "The account has no such device.");
}

void AccountBook::attach(Account& account, const WebStoreDeviceInfo& device) {
    if (device.deviceId.empty())
        refuse(InvalidData, "0", "The device has no identifier.");
    const std::string fingerprint = Secrets::fingerprint(device.deviceId);
    for (Account& owner : pages.accounts)
        std::erase_if(owner.devices,
                      [&](const LinkedDevice& linked) { return linked.fingerprint == fingerprint; });
    account.devices.push_back({++pages.lastDeviceId, device.device, fingerprint});
}

// Credentials and mail.

void AccountBook::registerAccount(const WebStoreCredentials& credentials) {
    setCredentials(pages.accounts.emplace_back(), credentials);
}

void AccountBook::addCredentials(const std::string& token, const WebStoreCredentials& credentials) {
    setCredentials(accountOf(token), credentials);
}

void AccountBook::setCredentials(Account& account, const WebStoreCredentials& credentials) {
    checkForm(credentials);
    if (findByLogin(credentials.email))
        refuse(AlreadyTaken, "003-004", "An account with this email address exists.");
    if (findByLogin(credentials.username))
        refuse(AlreadyTaken, "003-003", "An account with this user name exists.");
    if (!account.email.empty())
        refuse(AlreadyTaken, "003-005", "The account already has an email address.");
    account.username = Utf8::trim(credentials.username);
    account.email = credentials.email;
    account.passwordHash = Secrets::hashPassword(credentials.password);
    mailConfirmation(account);
}

void AccountBook::requestPasswordReset(const std::string& email) {
    Account* account = findByLogin(email);
    if (!account)
        refuse(NotFound, "003-002", "No account has this email address.");
    const std::string code = Secrets::random(resetCodeBytes);
    account->resetCode = Pass::issue(code, resetCodeHours);
    mail(*account, "Вход без пароля",
         "В течение часа этот код можно один раз ввести вместо пароля:\n" + code);
}

void AccountBook::resendConfirmation(const std::string& username) {
    const Account* account = findByLogin(username);
    if (!account)
        refuse(NotFound, "003-002", "No account has this user name.");
    mailConfirmation(*account);
}

void AccountBook::mailConfirmation(const Account& account) {
    mail(account, "Подтверждение адреса", "Этот адрес добавлен к вашему аккаунту в игре «Брамблнатики».");
}

void AccountBook::mail(const Account& account, std::string_view subject, std::string_view body) {
    unsentMails.push_back(fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}\n",
                                      account.email, subject, body));
}
