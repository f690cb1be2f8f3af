/*
 * Turns scene file values into typed fields and reports a malformed one through Data::fail. The
 * overloads for vectors, rectangles and colour lists share readNumbers, which settles the length
 * before they index the result. References go through findReferred, which resolves a path to an
 * object and, in its second form, picks a component on it.
 */
#include "engine/scene/fields.h"

#include "engine/base/utf8.h"
#include "engine/scene/object.h"

#include <charconv>
#include <span>

namespace {

/// A list of `fewest` to `most` numbers, filled up with `rest`.
std::vector<float> readNumbers(const Data& data, std::size_t fewest, std::size_t most, float rest = 0) {
    // With bounds 2 and 3, a Vec3 written as [3, 4] passes and is then filled up to [3, 4, 0].
    if (!data.isList() || data.items().size() < fewest || data.items().size() > most)
        data.fail(fmt::format("expected a list of {} numbers", most));
    auto numbers = readAs<std::vector<float>>(data);
    numbers.resize(most, rest);
    return numbers;
}

Color readHexColor(const Data& data) {
    const std::string digits = data.text() + (data.text().size() == 7 ? "ff" : "");
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so a pointer short of the end
    // means a bad digit. Eight digits fill the 32 bits exactly and cannot overflow.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, bits, 16).ptr != end)
        data.fail(R"(expected a colour such as "#ffcc00", in quotes)");
    // For #ffcc00ff a shift of 16 leaves 0xcc, which is 204 and gives 0.8.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Ref<Object> findNearest(const Object& owner, std::string_view name) {
    Ref<Object> scope = const_cast<Object*>(&owner);
    if (name == ".")
        return scope;
    // Each round looks below the scope, then at the scope itself, then moves up one parent, so a
    // name close to the owner wins over the same name further off. Other top-level trees are not
    // reached.
    for (; scope; scope = scope->parent()) {
        if (const auto found = scope->find(name))
            return found;
        if (scope->name() == name)
            return scope;
    }
    return nullptr;
}

} // namespace

void readField(const Data& data, bool& value, const Object*) {
    value = data.boolean();
}

void readField(const Data& data, int& value, const Object*) {
    value = data.integer();
}

void readField(const Data& data, float& value, const Object*) {
    value = data.number();
}

void readField(const Data& data, std::string& value, const Object*) {
    value = data.text();
}

void readField(const Data& data, Vec2& value, const Object*) {
    const auto numbers = readNumbers(data, 2, 2);
    value = {numbers[0], numbers[1]};
}

void readField(const Data& data, Vec3& value, const Object*) {
    const auto numbers = readNumbers(data, 2, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void readField(const Data& data, Quat& value, const Object*) {
    value = data.isList() ? fromEuler(readAs<Vec3>(data)) : turnAboutZ(data.number());
}

void readField(const Data& data, Color& value, const Object*) {
    if (!data.isList()) {
        value = readHexColor(data);
        return;
    }
    const auto numbers = readNumbers(data, 3, 4, 1);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void readField(const Data& data, Rect& value, const Object*) {
    const auto numbers = readNumbers(data, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void readField(const Data& data, Ref<Object>& value, const Object* owner) {
    value = data.isNothing() ? nullptr : &findReferred(data, owner);
}

Object& findReferred(const Data& name, const Object* owner) {
    const auto steps = Utf8::split(name.text(), '/');
    // Only the first step searches outwards from the owner; in MENU/Close, Close may lie at any
    // depth below MENU. Without an owner, or once a step fails, the result stays null and ends in
    // the failure below.
    Ref<Object> found = owner ? findNearest(*owner, steps.front()) : nullptr;
    for (const std::string& step : std::span(steps).subspan(1))
        found = found ? found->find(step) : nullptr;
    if (!found)
        name.fail(fmt::format("there is no object '{}'", name.text()));
    return *found;
}

Component& findReferred(const Data& name, const Object* owner, bool (*fits)(const Component&)) {
    for (const Ref<Component>& component : findReferred(name, owner).getAll<Component>())
        if (fits(*component))
            return *component;
    name.fail(fmt::format("'{}' lacks the component that this field refers to", name.text()));
}
