/*
 * Turns an XML property list into a tree of values with pugixml, and finds entries in it by key.
 * `read` chooses by element name and comes back to itself through `readTable` and `readList`, one
 * level deeper each time. A failure at any level goes straight up, so `parse` gives the whole tree
 * or nothing.
 */
#include "core/sprites/property_list.h"

#include "engine/base/utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// Far beyond any real document, and far short of what the stack can take.
constexpr int deepestNesting = 64;

bool read(pugi::xml_node element, Property& value, int depth);

bool readList(pugi::xml_node element, Property& list, int depth) {
    list.kind = Property::Kind::list;
    for (pugi::xml_node item : element.children())
        if (!read(item, list.items.emplace_back(), depth + 1))
            return false;
    return true;
}

bool readTable(pugi::xml_node element, Property& table, int depth) {
    table.kind = Property::Kind::table;
    // Children come in pairs of key and value, hence the step of two. A key with nothing after it
    // hands `read` a null node, whose name matches no kind, and the document is refused.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        Property& entry = table.items.emplace_back();
        entry.key = key.child_value();
        if (std::string_view(key.name()) != "key" || !read(key.next_sibling(), entry, depth + 1))
            return false;
    }
    return true;
}

bool read(pugi::xml_node element, Property& value, int depth) {
    const std::string_view name = element.name();
    // The root is at depth 0, so depth 64 is still read and 65 is refused.
    if (depth > deepestNesting)
        return false;
    if (name == "dict")
        return readTable(element, value, depth);
    if (name == "array")
        return readList(element, value, depth);
    if (name == "true" || name == "false") {
        value.kind = Property::Kind::boolean;
        value.boolean = name == "true";
        return true;
    }
    if (name == "integer" || name == "real") {
        const auto number = parseDecimal(element.child_value());
        value.kind = Property::Kind::number;
        value.number = number.value_or(0);
        return number.has_value();
    }
    // Dates and data stay as their raw text. An unknown element fills the text too, but the false
    // result discards it with the rest.
    value.kind = Property::Kind::text;
    value.text = element.child_value();
    return name == "string" || name == "date" || name == "data";
}

} // namespace

std::optional<Property> Property::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    const pugi::xml_node plist = document.child("plist");
    Property root;
    // A missing plist element gives a null node without a version, so it fails here as well.
    if (std::string_view(plist.attribute("version").value()) != "1.0" || !read(plist.first_child(), root, 0))
        return {};
    return root;
}

const Property* Property::find(std::string_view wanted) const {
    // With a repeated key the first entry is found. The kind is checked as well, because the items
    // of a list have no keys.
    const auto found = std::ranges::find(items, wanted, &Property::key);
    return kind == Kind::table && found != items.end() ? &*found : nullptr;
}

std::optional<double> parseDecimal(std::string_view text) {
    text = Utf8::trim(text);
    const char* end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12px" stops before its end and is refused. The last test is needed because from_chars also
    // accepts "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return {};
    return number;
}
