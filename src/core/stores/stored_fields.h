#pragma once

// Records to and from the tree of `StoredValue`, by their `FIELDS` lists. A field is a whole number,
// a float, a bool, a string, a described enum, a record, or a vector or an optional of one of these.

#include "core/stores/stored_value.h"
#include "engine/scene/fields.h"

#include <cstdint>
#include <typeinfo>

namespace Stored {

template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, unsigned> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float>;

/// What XML calls an element of this type: "int", "string", "RecordResult".
std::string typeName(const std::type_info& type);

// Writing fills in everything but the value's own name.

void write(bool field, StoredValue& value);
void write(const std::string& field, StoredValue& value);
template <Number T>
void write(T field, StoredValue& value);
template <class T>
void write(const std::optional<T>& field, StoredValue& value);
template <HasFields T>
void write(const T& record, StoredValue& value);

template <NamedEnum T>
void write(T field, StoredValue& value) {
    write(std::string(boost::describe::enum_to_string(field, "")), value);
}

template <class T>
void write(const std::vector<T>& items, StoredValue& value) {
    value.kind = StoredValue::Kind::list;
    const std::string itemName = typeName(typeid(T));
    for (const T& item : items)
        write(item, value.add(itemName));
}

template <class T>
void write(const std::optional<T>& field, StoredValue& value) {
    if (field)
        write(*field, value);
}

template <HasFields T>
void write(const T& record, StoredValue& value) {
    value.kind = StoredValue::Kind::record;
    forEachField(record, [&](const char* name, const auto& field) { write(field, value.add(name)); });
}

// Reading answers false for a value that does not fit its field.

bool read(const StoredValue& value, bool& field);
bool read(const StoredValue& value, std::string& field);
template <Number T>
bool read(const StoredValue& value, T& field);
template <class T>
bool read(const StoredValue& value, std::optional<T>& field);
template <HasFields T>
bool read(const StoredValue& value, T& record);

template <NamedEnum T>
bool read(const StoredValue& value, T& field) {
    return value.isScalar() && boost::describe::enum_from_string(value.text.c_str(), field);
}

template <class T>
bool read(const StoredValue& value, std::vector<T>& items) {
    items.clear();
    const std::string itemName = typeName(typeid(T));
    for (const StoredValue& item : value.children)
        if (item.holds(itemName) && !read(item, items.emplace_back()))
            return false;
    return value.readsAs(StoredValue::Kind::list);
}

template <class T>
bool read(const StoredValue& value, std::optional<T>& field) {
    return read(value, field.emplace());
}

/// Unknown names are skipped, and a field that is not there keeps its default.
template <HasFields T>
bool read(const StoredValue& value, T& record) {
    bool fits = value.readsAs(StoredValue::Kind::record);
    forEachField(record, [&](const char* name, auto& field) {
        if (const StoredValue* child = value.find(name))
            fits = fits && read(*child, field);
    });
    return fits;
}

template <HasFields T>
StoredValue fromRecord(const T& record) {
    StoredValue value;
    value.name = typeName(typeid(T));
    write(record, value);
    return value;
}

template <HasFields T>
std::optional<T> toRecord(const std::optional<StoredValue>& value) {
    T record{};
    if (value && value->holds(typeName(typeid(T))) && read(*value, record))
        return record;
    return std::nullopt;
}

} // namespace Stored
