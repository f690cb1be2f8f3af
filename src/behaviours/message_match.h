#pragma once

#include <string_view>

/// Whether a caught message is the one that a message field names. An empty field matches nothing.
inline bool matches(std::string_view message, std::string_view field) {
    return !field.empty() && message == field;
}
