#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The scrambled form of stored files. It has no key: it only keeps the curious from editing a save.
/// All four operations carry ASCII alone and turn any other character into "?".
class Scramble {
public:
    static std::string GetBase64(std::string_view text);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> Base64ToString(std::string_view base64);

    /// The Base64 of the text with a random filler byte after each of its own.
    static std::string EncodeString(std::string_view str);
    /// Nothing when the text is not Base64.
    static std::optional<std::string> DecodeString(std::string_view str);
};
