/*
 * Answers questions about the machine by passing them to the current `Platform`, and keeps no
 * state of its own. The strings are returned by reference and belong to that platform.
 */
#include "engine/platform/device.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"

#include <algorithm>

namespace {

bool isWebAddress(const std::string& address) {
    // Taken as unsigned, so the bytes of UTF-8 letters, from 0x80 up, don't count as negative and
    // hence as control characters.
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isControl);
}

} // namespace

PlatformKind Device::kind() {
    return Platform::current().device.kind;
}

const std::string& Device::language() {
    return Platform::current().device.language;
}

const std::string& Device::dataFolder() {
    return Platform::current().device.dataFolder;
}

const std::string& Device::name() {
    return Platform::current().device.name;
}

const std::string& Device::secureId() {
    return Platform::current().device.secureId;
}

Date Device::localDate() {
    // The shift may change the day: 10,800 seconds ahead, 22:30 UTC is 01:30 on the next date.
    return utcDate().plusSeconds(Platform::current().secondsAheadOfUtc());
}

std::int64_t Device::fileTime() {
    return Platform::current().fileTime();
}

void Device::secureRandom(std::span<std::uint8_t> bytes) {
    Platform::current().secureRandom(bytes);
}

bool Device::openAddress(const std::string& address) {
    // Checked here, before the call, so that the rule holds for each platform alike.
    if (!isWebAddress(address)) {
        Log::warning("not opening \"{}\": it is no http or https address", address);
        return false;
    }
    return Platform::current().openAddress(address);
}

void Device::quit() {
    Platform::current().quitRequested = true;
}
