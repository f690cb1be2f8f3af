#pragma once

#include "engine/platform/date.h"

#include <span>
#include <string>

enum class PlatformKind { desktop, android, iOS };

/// The machine that the game runs on.
class Device {
public:
    static PlatformKind kind();
    static bool isMobile() { return kind() != PlatformKind::desktop; }
    /// The system's language as a lower-case ISO 639 code: "ru", "uk", "en".
    static const std::string& language();
    /// The folder for what outlives a run, without a separator at its end.
    static const std::string& dataFolder();
    static const std::string& name();
    /// Hexadecimal digits that stay the same on this device; empty when the system keeps no such id.
    static const std::string& secureId();

    static Date localDate();
    static Date utcDate() { return Date::fromFileTime(fileTime()); }
    /// Now, as a UTC file time.
    static std::int64_t fileTime();

    /// Fills `bytes` with values fit for keys and tokens.
    static void secureRandom(std::span<std::uint8_t> bytes);
    /// Shows an http or https address in the browser. Anything else is refused with a warning.
    static bool openAddress(const std::string& address);
    /// Ends the game once this frame is over.
    static void quit();
};
