/*
 * Converts between `StoredValue` trees and XML text. Writing builds a pugixml document from the
 * tree through `fill`, prints it and, for the scrambled form, replaces what is not ASCII. Reading
 * parses the text and copies it back through `convert`, which marks what it finds as `element`,
 * since XML tells names and text but not kinds.
 */
#include "core/stores/stored_value.h"
#include "engine/base/utf8.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace {

using Kind = StoredValue::Kind;

// Absent children leave no element at all, whereas an empty text leaves an empty element, so the
// two stay distinct when read back.
void fill(pugi::xml_node element, const StoredValue& value) {
    if (!value.text.empty())
        element.text() = value.text.c_str();
    for (const StoredValue& child : value.children)
        if (child.kind != Kind::absent)
            fill(element.append_child(child.name.c_str()), child);
}

// Works on whole characters, not bytes: U+0416 is two bytes in UTF-8 and becomes the one reference
// "&#x416;". The parser resolves these, so `readXml` needs no step for them.
std::string withCharacterReferences(std::string_view xml) {
    std::string ascii;
    for (const char32_t character : Utf8::decode(xml)) {
        if (character < 128)
            ascii += static_cast<char>(character);
        else
            ascii += fmt::format("&#x{:X};", static_cast<unsigned>(character));
    }
    return ascii;
}

// The root has depth 0, so depth 32 still passes and 33 fails. A failure anywhere ends the whole
// walk.
bool convert(pugi::xml_node element, StoredValue& value, int depth) {
    if (depth > StoredValue::deepest)
        return false;
    value.name = element.name();
    // An element marked nil then counts as missing for `find`.
    value.kind = element.attribute("xsi:nil").as_bool() ? Kind::absent : Kind::element;
    for (const pugi::xml_node child : element.children()) {
        // Text that is split by child elements or CDATA sections is joined into one string.
        if (child.type() != pugi::node_element)
            value.text += child.value();
        else if (!convert(child, value.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

} // namespace

std::string writeXml(const StoredValue& record, StoredForm form) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // Scrambled files declare utf-16 whatever their bytes are, so the reader ignores the declaration.
    declaration.append_attribute("encoding") = form == StoredForm::scrambled ? "utf-16" : "utf-8";

    pugi::xml_node root = document.append_child(record.name.c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    fill(root, record);

    std::ostringstream stream;
    document.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string xml(Utf8::trim(stream.view()));
    return form == StoredForm::scrambled ? withCharacterReferences(xml) : xml;
}

std::optional<StoredValue> readXml(std::string_view text) {
    pugi::xml_document document;
    StoredValue record;
    // The whitespace flag keeps a text of blanks alone when it is the only content of its element,
    // so a field holding " " survives, while the indentation between elements is dropped.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                              pugi::encoding_utf8) ||
        !convert(document.document_element(), record, 0))
        return std::nullopt;
    return record;
}
