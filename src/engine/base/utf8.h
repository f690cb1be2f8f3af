#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere; these count and change it by character, never by byte.
namespace Utf8 {

/// A byte that belongs to no character gives U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

int length(std::string_view text);
std::string lower(std::string_view text);
std::string upper(std::string_view text);

/// The pieces between the separators, empty ones included; never an empty list.
std::vector<std::string> split(std::string_view text, char separator);
/// With `to` in the place of every `from`, which must not be empty.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);

} // namespace Utf8
