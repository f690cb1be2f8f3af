/*
 * Holds the child lookup of `StoredValue`, the element names of types and the text forms of single
 * fields. The templates in the header walk records and lists and end in these overloads.
 */
#include "core/stores/stored_fields.h"

#include "engine/base/utf8.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

StoredValue& StoredValue::add(std::string_view childName) {
    StoredValue& child = children.emplace_back();
    child.name = childName;
    return child;
}

const StoredValue* StoredValue::find(std::string_view childName) const {
    // A null counts as missing, so a record's field keeps its default instead of failing to read.
    // Among children of one name, the first with a value is taken.
    for (const StoredValue& child : children)
        if (child.name == childName && child.kind != Kind::absent)
            return &child;
    return nullptr;
}

namespace Stored {

std::string typeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "string";
    if (type == typeid(unsigned))
        return "unsignedInt";
    const std::string name = boost::core::demangle(type.name());
    // The template arguments go first, since they may hold colons of their own: `A::List<B::Item>`
    // becomes `A::List`, then "List".
    const std::string bare = name.substr(0, name.find('<'));
    return Utf8::split(bare, ':').back();
}

void write(bool field, StoredValue& value) {
    value.kind = StoredValue::Kind::literal;
    value.text = field ? "true" : "false";
}

void write(const std::string& field, StoredValue& value) {
    value.kind = StoredValue::Kind::text;
    value.text = field;
}

template <Number T>
void write(T field, StoredValue& value) {
    value.kind = StoredValue::Kind::literal;
    value.text = fmt::to_string(field);
}

bool read(const StoredValue& value, bool& field) {
    const std::string_view text = Utf8::trim(value.text);
    field = text == "true" || text == "1";
    return value.isScalar() && (field || text == "false" || text == "0");
}

bool read(const StoredValue& value, std::string& field) {
    field = value.text;
    return value.isScalar();
}

template <Number T>
bool read(const StoredValue& value, T& field) {
    const std::string_view text = Utf8::trim(value.text);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, field);
    // The whole text must be used up, so "12px" fails, as does "5.5" for an int. An overflow sets
    // `error`, and `isfinite` turns away the "inf" and "nan" that `from_chars` accepts.
    return value.isScalar() && error == std::errc() && stop == end && std::isfinite(field);
}

// The header only declares the number templates, so a type added to `Number` needs its pair here,
// or its users do not link.
template void write(int, StoredValue&);
template void write(unsigned, StoredValue&);
template void write(std::int64_t, StoredValue&);
template void write(float, StoredValue&);
template bool read(const StoredValue&, int&);
template bool read(const StoredValue&, unsigned&);
template bool read(const StoredValue&, std::int64_t&);
template bool read(const StoredValue&, float&);

} // namespace Stored
