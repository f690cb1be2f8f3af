#pragma once

// Fields by name: one list in a class serves scene files and copies. A new type of field needs a
// `readField` overload beside it, and a `copyField` one only if it refers to objects.

#include "engine/base/data.h"
#include "engine/base/math.h"
#include "engine/base/resources.h"
#include "engine/scene/ref.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Component;
class Object;

/// Inside a plain record, lists its fields. An enum is listed with `BOOST_DESCRIBE_ENUM`, or
/// `BOOST_DESCRIBE_NESTED_ENUM` inside a class.
#define FIELDS(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())

template <class T>
concept HasFields = boost::describe::has_describe_members<T>::value;
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, field)` for each listed field of the record's own class.
template <class Record, class Visit>
void forEachField(Record& record, Visit&& visit) {
    using Members =
        boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, record.*member.pointer); });
}

/// A member function that a scene file can name.
using Operation = void (*)(Component&);

/// The copy of each object and component of a tree that is being copied.
class Twins {
public:
    void add(const Referable& original, Referable& twin) { twins[&original] = &twin; }

    /// What lies outside the copied tree is its own twin.
    template <class T>
    Ref<T> of(const Ref<T>& original) const {
        const auto found = twins.find(original.get());
        return found == twins.end() ? original : Ref<T>(static_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Referable*, Referable*> twins;
};

// Reading. `owner` is the object from which the names of other objects are looked up.

void readField(const Data& data, bool& value, const Object* owner);
void readField(const Data& data, int& value, const Object* owner);
void readField(const Data& data, float& value, const Object* owner);
void readField(const Data& data, std::string& value, const Object* owner);
void readField(const Data& data, Vec2& value, const Object* owner);
/// [x, y] or [x, y, z].
void readField(const Data& data, Vec3& value, const Object* owner);
/// Degrees about z, or [x, y, z].
void readField(const Data& data, Quat& value, const Object* owner);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void readField(const Data& data, Color& value, const Object* owner);
/// [x, y, width, height].
void readField(const Data& data, Rect& value, const Object* owner);
void readField(const Data& data, Ref<Object>& value, const Object* owner);

/// The object nearest to `owner` that a name, or names separated by '/', stands for.
Object& findReferred(const Data& name, const Object* owner);
/// The first component of that object which `fits`.
Component& findReferred(const Data& name, const Object* owner, bool (*fits)(const Component&));

template <class T>
void readField(const Data& data, Ref<T>& value, const Object* owner) {
    const auto fits = [](const Component& candidate) {
        return dynamic_cast<const T*>(&candidate) != nullptr;
    };
    value = data.isNothing() ? nullptr : static_cast<T*>(&findReferred(data, owner, fits));
}

template <class T>
void readField(const Data& data, Asset<T>& value, const Object*) {
    value = data.isNothing() ? nullptr : std::remove_const_t<T>::load(data.text());
    if (!value && !data.isNothing())
        data.fail(fmt::format("there is no asset '{}'", data.text()));
}

template <NamedEnum T>
void readField(const Data& data, T& value, const Object*) {
    if (!boost::describe::enum_from_string(data.text().c_str(), value))
        data.fail(fmt::format("'{}' is none of the choices", data.text()));
}

template <class T>
void readField(const Data& data, std::optional<T>& value, const Object* owner) {
    if (data.isNothing())
        value.reset();
    else
        readField(data, value.emplace(), owner);
}

template <class T>
void readField(const Data& data, std::vector<T>& values, const Object* owner) {
    values.clear();
    for (const Data& item : data.items()) {
        T value{};
        readField(item, value, owner);
        values.push_back(std::move(value));
    }
}

/// Reads one entry of a map into the field that its key names; false when there is none.
template <HasFields T>
bool readEntry(const Data& entry, T& record, const Object* owner) {
    bool known = false;
    forEachField(record, [&](std::string_view name, auto& field) {
        // A name that C++ reserves has a trailing underscore in the code only.
        if (entry.key() == name.substr(0, name.size() - name.ends_with('_'))) {
            readField(entry, field, owner);
            known = true;
        }
    });
    return known;
}

template <HasFields T>
void readField(const Data& data, T& record, const Object* owner) {
    for (const Data& entry : data.entries())
        if (!readEntry(entry, record, owner))
            entry.fail(fmt::format("unknown field '{}'", entry.key()));
}

/// A value of any field type that refers to no objects.
template <class T>
T readAs(const Data& data) {
    T value{};
    readField(data, value, static_cast<const Object*>(nullptr));
    return value;
}

// Copying.

template <class T>
void copyField(const T& from, T& to, const Twins& twins) {
    if constexpr (HasFields<T>) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { copyField(from.*member.pointer, to.*member.pointer, twins); });
    } else {
        to = from;
    }
}

template <class T>
void copyField(const Ref<T>& from, Ref<T>& to, const Twins& twins) {
    to = twins.of(from);
}

template <class T>
requires(!std::is_arithmetic_v<T>) void copyField(const std::vector<T>& from, std::vector<T>& to,
                                                  const Twins& twins) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        copyField(from[i], to[i], twins);
}
