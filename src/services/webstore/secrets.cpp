/*
 * Makes random secrets, turns secrets and passwords into forms fit for storing or logging, and
 * writes files in the web store's folder. Random secrets get a fast hash without a salt, passwords
 * a slow one with a salt. The hashing functions start libsodium themselves, so callers need no
 * set-up.
 */
#include "services/webstore/secrets.h"

#include "core/account.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"

#include <fmt/format.h>
#include <sodium.h>

namespace Secrets {
namespace {

// May run before every hash: sodium_init gives 0 the first time and 1 when the library is already
// up, so only a negative result throws.
void startSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("the system has no source of secure random numbers");
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string random(std::size_t bytes) {
    std::vector<std::uint8_t> secret(bytes);
    Device::secureRandom(secret);
    return toHex(secret);
}

// Takes no key or salt, so equal secrets give equal fingerprints and can be compared as text.
std::string fingerprint(std::string_view secret) {
    startSodium();
    std::uint8_t hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size(),
                       nullptr, 0);
    return toHex(hash);
}

// Shows the last four characters of a longer secret: "abcde" gives "...bcde", but "abcd" gives
// just "...", since its tail would be the whole of it.
std::string masked(std::string_view secret) {
    constexpr std::size_t shown = 4;
    return fmt::format("...{}", secret.size() > shown ? secret.substr(secret.size() - shown) : "");
}

std::string hashPassword(std::string_view password) {
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("there is not enough memory to hash a password");
    // The text holds the salt and the limits as well, so passwordFits needs nothing else to check
    // a password. Two hashes of one password differ and must not be compared directly.
    return hash;
}

bool passwordFits(const std::string& hash, std::string_view password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string pathOf(std::string_view name) {
    return fmt::format("{}webstore/{}", ACCOUNT::LocalPath(), name);
}

void write(std::string_view name, std::string_view bytes, Files::Durability durability) {
    const std::string path = pathOf(name);
    // The folder is cut from the full path, so a name with a slash in it gets its own subfolder.
    Files::makeFolder(path.substr(0, path.rfind('/')), Files::Access::ownerOnly);
    Files::write(path, bytes, Files::Access::ownerOnly, durability);
}

} // namespace Secrets
