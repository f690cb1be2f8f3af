/*
 * Judges web addresses by their text alone, and finds the file in a folder that a request path
 * means. `isSecure` builds on `isWeb`, which has to pass first because `hostOf` counts on a
 * separator being there. `fileIn` lets the file system resolve the path and then compares where it
 * ended up.
 */
#include "engine/net/url.h"

#include "engine/base/utf8.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (; !text.empty(); text.remove_prefix(1)) {
        unsigned char code = 0;
        const char* digits = text.data() + 1;
        // Both characters must be hex digits, otherwise the percent sign is kept as it is: "a%20b"
        // becomes "a b", while "%2g" and a final "%2" stay unchanged.
        if (text.size() >= 3 && text[0] == '%' &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            decoded += static_cast<char>(code);
            // Skips the two digits; the loop itself skips the percent sign.
            text.remove_prefix(2);
        } else {
            decoded += text[0];
        }
    }
    return decoded;
}

constexpr std::string_view separator = "://";

std::string schemeOf(std::string_view address) {
    const auto schemeEnd = address.find(separator);
    return schemeEnd == address.npos ? "" : Utf8::lower(address.substr(0, schemeEnd));
}

/// The host of a web address, without the user, the port and the brackets of an IPv6 address.
std::string hostOf(std::string_view address) {
    // Needs the separator to be present, or the sum would wrap around.
    address.remove_prefix(address.find(separator) + separator.size());
    // The path is cut off before the user is looked for, so "a/@localhost" gives the host "a". The
    // last @ counts, so "localhost@a" gives "a" too.
    address = address.substr(0, address.find_first_of("/\\?#"));
    if (const auto user = address.rfind('@'); user != address.npos)
        address.remove_prefix(user + 1);
    // Comes before the search for a port, because an IPv6 address has colons of its own:
    // "[::1]:80" gives "::1".
    if (address.starts_with('['))
        return Utf8::lower(address.substr(1, address.find(']') - 1));
    return Utf8::lower(address.substr(0, address.find(':')));
}

} // namespace

bool Url::isSecure(std::string_view address) {
    if (!isWeb(address))
        return false;
    const std::string host = hostOf(address);
    const bool isLoopback = host == "127.0.0.1" || host == "localhost" || host == "::1";
    return schemeOf(address) == "https" || isLoopback;
}

bool Url::isWeb(std::string_view address) {
    const auto schemeEnd = address.find(separator);
    if (schemeEnd == address.npos)
        return false;
    const std::string scheme = Utf8::lower(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + separator.size());
    // Taken as unsigned, so that bytes above 0x7f are not negative and do not pass for control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#") != 0 &&
           std::ranges::none_of(address, isBlankOrControl);
}

std::optional<fs::path> Url::fileIn(const fs::path& folder, std::string_view path) {
    // The query is cut off before decoding, so an encoded question mark remains part of the name.
    const std::string name = percentDecoded(path.substr(0, path.find_first_of("?#")));
    // System calls would end the name at a null character and look at another file than the one
    // named.
    if (name.find('\0') != name.npos)
        return {};
    std::error_code error;
    const fs::path top = fs::canonical(folder, error);
    if (error)
        return {};
    // Resolves links and "..", and fails if nothing is there. The parts are joined as text because
    // `/` between paths would drop `top` when the name starts with a slash.
    const fs::path file = fs::canonical(top.string() + '/' + name, error);
    // Compares whole path components, so "/srv/web2/a" does not count as inside "/srv/web".
    if (error || std::ranges::mismatch(top, file).in1 != top.end() || !fs::is_regular_file(file, error))
        return {};
    return file;
}
