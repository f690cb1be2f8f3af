/*
 * Turns text into Base64 and back, on request with a filler after each character. `EncodeString`
 * pads the bytes and hands them to `GetBase64`; `DecodeString` goes through `Base64ToString` and
 * keeps every second byte. The filler stream is shared by all encodings, and each one moves it on.
 */
#include "core/stores/scramble.h"

#include "engine/base/random.h"
#include "engine/base/resets.h"
#include "engine/base/utf8.h"

#include <sodium.h>

#include <algorithm>

namespace {

constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
constexpr char32_t asciiEnd = 128;

char toAscii(char32_t character) {
    return character < asciiEnd ? static_cast<char>(character) : '?';
}

/// A stream of its own, so that saving does not change what a level draws next.
RandomStream fillers(1);
// Starting over from the same seed makes the same encodings in the same order give the same text.
const Resets::Entry reseedFillers(Resets::Stage::game, [] { fillers = RandomStream(1); });

char nextFiller() {
    return static_cast<char>(fillers.integer(0, asciiEnd));
}

} // namespace

std::string Scramble::GetBase64(std::string_view text) {
    std::vector<unsigned char> bytes;
    for (const char32_t character : Utf8::decode(text))
        bytes.push_back(toAscii(character));
    // This length counts a terminating zero: "Hi" needs 5 characters, of which "SGk=" remains.
    std::string base64(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(base64.data(), base64.size(), bytes.data(), bytes.size(), variant);
    base64.pop_back(); // The terminating zero.
    return base64;
}

std::optional<std::string> Scramble::Base64ToString(std::string_view base64) {
    if (base64.empty())
        return "";
    // Where char is signed, libsodium takes a byte above 127 for a digit.
    if (std::ranges::any_of(base64, [](unsigned char byte) { return byte >= asciiEnd; }))
        return std::nullopt;
    std::string text(base64.size(), '\0');
    std::size_t length = 0;
    // Without an end pointer libsodium fails unless it has used up the whole input, so a stray
    // tail gives nothing. Blanks and line breaks are skipped.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(text.data()), text.size(), base64.data(),
                          base64.size(), " \t\r\n", &length, nullptr, variant) != 0)
        return std::nullopt;
    text.resize(length);
    for (char& byte : text)
        byte = toAscii(static_cast<unsigned char>(byte));
    return text;
}

std::string Scramble::EncodeString(std::string_view str) {
    std::string bytes;
    for (const char32_t character : Utf8::decode(str)) {
        bytes += toAscii(character);
        bytes += nextFiller();
    }
    return GetBase64(bytes);
}

std::optional<std::string> Scramble::DecodeString(std::string_view str) {
    const auto bytes = Base64ToString(str);
    if (!bytes)
        return std::nullopt;
    std::string text;
    // "Hi" is stored as H, filler, i, filler, so the even positions hold the text. A last byte
    // without its filler is dropped.
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2)
        text += (*bytes)[i];
    return text;
}
