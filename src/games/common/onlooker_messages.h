#pragma once

// The messages that onlookers answer, with a leap or a bump, after each step of play.

inline constexpr const char* rightMessage = "RIGHT";
inline constexpr const char* wrongMessage = "WRONG";
