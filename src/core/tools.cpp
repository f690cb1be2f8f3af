#include "core/tools.h"

#include "core/account.h"
#include "core/localization.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

/// How many whole `unit`s there are, and how many whole `smallUnit`s after them.
std::pair<int, int> splitDuration(float seconds, int unit, int smallUnit) {
    const auto whole = static_cast<std::int64_t>(seconds);
    return {whole / unit, whole % unit / smallUnit};
}

/// Seconds are rounded up, so that a countdown shows 0 only when it is over. That can fill a minute.
std::pair<int, int> minutesAndSeconds(float seconds) {
    return splitDuration(std::ceil(seconds), Tools::minSecs, 1);
}

std::string label(const std::string& key) {
    return RecordLocalization::getStringLoc(key).GetString();
}

/// Russian and Ukrainian count in three forms: 1 день, 2 дня, 5 дней. The teens all take the third.
std::string pluralLabel(std::string_view stem, int count) {
    const int digit = count % 100 / 10 == 1 ? 0 : count % 10;
    const int form = digit == 1 ? 1 : digit >= 2 && digit <= 4 ? 2 : 3;
    return label(fmt::format("{}_long_{}", stem, form));
}

std::optional<int> parseInteger(std::string_view text) {
    text = Utf8::trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

Task Tools::IEAction(float delay, Action action) {
    co_await Wait::seconds(delay);
    action();
}

std::string Tools::SecondsToString(float timeSec, bool doubleDot, bool longLabels) {
    const auto hourLabel = [=](int hours) {
        return longLabels ? pluralLabel("hours", hours) : label("hours_short");
    };
    if (timeSec > daySecs) {
        const auto [days, hours] = splitDuration(timeSec, daySecs, hourSecs);
        const std::string dayLabel = longLabels ? pluralLabel("days", days) : label("days");
        return fmt::format("{}{} {:02}{}", days, dayLabel, hours, hourLabel(hours));
    }
    if (timeSec > hourSecs) {
        const auto [hours, minutes] = splitDuration(timeSec, hourSecs, minSecs);
        return fmt::format("{}{} {:02}{}", hours, hourLabel(hours), minutes,
                           label(longLabels ? "mins_long" : "mins_short"));
    }
    if (timeSec > minSecs) {
        const auto [minutes, seconds] = minutesAndSeconds(timeSec);
        return fmt::format("{:02}{}{:02}", minutes, doubleDot ? ':' : ' ', seconds);
    }
    return fmt::format("{} {}", static_cast<int>(std::ceil(timeSec)),
                       label(longLabels ? "secs_long" : "secs"));
}

void Tools::SecondsToString(float timeSec, std::string& part1, std::string& part2) {
    if (timeSec > daySecs) {
        part1 = SecondsToString(timeSec, false, false);
        part2.clear();
    } else if (timeSec > hourSecs) {
        const auto [hours, minutes] = splitDuration(timeSec, hourSecs, minSecs);
        part1 = fmt::to_string(hours);
        part2 = fmt::format("{:02}", minutes);
    } else {
        const auto [minutes, seconds] =
            timeSec > minSecs ? minutesAndSeconds(timeSec) : std::pair<int, int>(0, std::ceil(timeSec));
        part1 = fmt::format("{:02}", minutes);
        part2 = fmt::format("{:02}", seconds);
    }
}

std::string Tools::FloatToString(float f, int count, std::string_view sfx) {
    std::string text = fmt::to_string(f);
    const std::size_t digits = std::max(count, 0);
    if (text.size() > digits + 1 && text.find('.') < digits)
        text.resize(digits + 1);
    return text.append(sfx);
}

std::string Tools::IntToString(int val) {
    if (val < 10'000)
        return fmt::to_string(val);
    const auto amount = static_cast<float>(val);
    return val < 1'000'000 ? FloatToString(amount / 1e3f, 3, "K") : FloatToString(amount / 1e6f, 3, "M");
}

Vec2 Tools::PosInCanvas(const Rect& rectTrans, Vec3 posInWorld) {
    const Vec2 viewport(Camera::main()->worldToViewport(posInWorld));
    return (viewport - 0.5f) * rectTrans.size();
}

Vec2 Tools::PosInScreen(const Rect& rectTrans, Vec2 posInCanvas) {
    return posInCanvas * Screen::size() / rectTrans.size();
}

Vec2 Tools::PosInScreen(Ref<Object> objInCanvas) {
    const Ref<Canvas> canvas = objInCanvas->getUpwards<Canvas>();
    const Rect rect = canvas->rect();
    return PosInScreen(rect, Vec2(canvas->object().toLocal(objInCanvas->position())) - Vec2(rect.x, rect.y));
}

Vec3 Tools::PosInWorld(Ref<Object> objInCanvas) {
    return Camera::main()->screenToWorld(PosInScreen(objInCanvas));
}

bool Tools::HasParent(Ref<Object> obj, Ref<Object> parent) {
    return !parent || obj->isBelow(*parent);
}

Ref<Object> Tools::FindObjectWithTag(Ref<Object> parent, std::string_view tag) {
    for (const Ref<Object>& candidate : Scene::findAllByTag(tag))
        if (HasParent(candidate, parent))
            return candidate;
    return nullptr;
}

int Tools::getIndex(std::string_view str) {
    const std::string name = Utf8::replace(str, ".png", "");
    if (const auto whole = parseInteger(name))
        return *whole;
    // Only one separator counts: the first of these that the name holds.
    constexpr std::string_view separators = " _-:";
    const std::size_t separator = separators.find_first_of(name);
    if (separator == separators.npos)
        return -1;
    const auto pieces = Utf8::split(name, separators[separator]);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (const auto number = parseInteger(pieces[i]))
            return *number;
    return -1;
}

std::vector<Ref<Object>>& Tools::SortByIndex(std::vector<Ref<Object>>& objs) {
    // Not a library sort: scenes rely on the order in which these exchanges leave equal numbers.
    for (std::size_t i = 0; i < objs.size(); ++i)
        for (std::size_t j = i + 1; j < objs.size(); ++j)
            if (getIndex(objs[j]->name()) < getIndex(objs[i]->name()))
                std::swap(objs[i], objs[j]);
    return objs;
}

std::string Tools::DefaultURLSfx() {
    const auto seconds = static_cast<double>(Device::utcDate().secondsSince({2019, 1, 1}));
    return fmt::format("?p={}", roundHalfEven(seconds / minSecs));
}

std::string Tools::getLocalSuffix() {
    return ACCOUNT::language() == Language::Russian ? "-ru" : "";
}
