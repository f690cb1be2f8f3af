/*
 * Converts between UTF-8 and code points, and builds the character count and the changes of case
 * on that. Splitting, replacing and trimming search the bytes directly; this cannot cut a
 * character at an ASCII separator, since every byte of a longer UTF-8 character is 0x80 or above.
 */
#include "engine/base/utf8.h"

#include <utf8proc.h>

namespace Utf8 {
namespace {

// Each code point maps to exactly one, so the count of characters stays the same while the count
// of bytes may change.
std::string mapCharacters(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters)
        character = change(static_cast<utf8proc_int32_t>(character));
    return encode(characters);
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto used = utf8proc_iterate(bytes, std::ssize(text), &character);
        characters += used > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // After a bad byte it moves on by one only, so the valid characters behind it are still
        // read, and the loop always gets nearer to its end.
        text.remove_prefix(used > 0 ? used : 1);
    }
    return characters;
}

std::string encode(char32_t character) {
    // No code point takes more than four bytes in UTF-8. One that cannot be encoded gives a count
    // of 0, and so an empty string.
    utf8proc_uint8_t bytes[4];
    const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    return {bytes, bytes + count};
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        text += encode(character);
    return text;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string lower(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

std::string upper(std::string_view text) {
    return mapCharacters(text, utf8proc_toupper);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        // The search goes on behind the match, so inserted text is never searched: "aaa" with "aa"
        // replaced by "b" gives "ba". An empty `from` would remove nothing here, and the loop
        // would not end.
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view{}
                              : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace Utf8
