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
        if (text.size() >= 3 && text[0] == '%' &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            decoded += static_cast<char>(code);
            text.remove_prefix(2);
        } else {
            decoded += text[0];
        }
    }
    return decoded;
}

} // namespace

bool Url::isWeb(std::string_view address) {
    constexpr std::string_view separator = "://";
    const auto schemeEnd = address.find(separator);
    if (schemeEnd == address.npos)
        return false;
    const std::string scheme = Utf8::lower(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + separator.size());
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/\\?#") != 0 &&
           std::ranges::none_of(address, isBlankOrControl);
}

std::optional<fs::path> Url::fileIn(const fs::path& folder, std::string_view path) {
    const std::string name = percentDecoded(path.substr(0, path.find_first_of("?#")));
    if (name.find('\0') != name.npos)
        return {};
    std::error_code error;
    const fs::path top = fs::canonical(folder, error);
    if (error)
        return {};
    const fs::path file = fs::canonical(top.string() + '/' + name, error);
    if (error || std::ranges::mismatch(top, file).in1 != top.end() || !fs::is_regular_file(file, error))
        return {};
    return file;
}
