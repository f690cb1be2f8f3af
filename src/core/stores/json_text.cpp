/*
 * Converts between JSON text and the tree of `StoredValue`. Writing recurses through `writeJson`
 * and `writeChildren`; reading lets nlohmann parse the text and then copies the result with
 * `convert`. Objects are read in the order of their keys, not of the file, and of a repeated key
 * the last value counts.
 */
#include "core/stores/stored_value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Kind = StoredValue::Kind;

std::string quoted(const std::string& text, StoredForm form) {
    return Json(text).dump(-1, ' ', form == StoredForm::scrambled, Json::error_handler_t::replace);
}

std::string writeChildren(const StoredValue& parent, StoredForm form) {
    std::string text;
    for (const StoredValue& child : parent.children) {
        if (!text.empty())
            text += ',';
        if (parent.kind == Kind::record)
            text += quoted(child.name, form) + ':';
        text += writeJson(child, form);
    }
    return text;
}

bool convert(const Json& json, StoredValue& value, int depth) {
    // Bounds the recursion on nested input, with the root at depth 0. A refusal passes up through
    // all levels, and `readJson` drops the half-built tree.
    if (depth > StoredValue::deepest)
        return false;
    if (json.is_structured()) {
        value.kind = json.is_object() ? Kind::record : Kind::list;
        for (auto member = json.begin(); member != json.end(); ++member) {
            StoredValue& child = value.children.emplace_back();
            if (json.is_object())
                child.name = member.key();
            if (!convert(*member, child, depth + 1))
                return false;
        }
    } else if (json.is_string()) {
        value.kind = Kind::text;
        value.text = json.get<std::string>();
    } else if (!json.is_null()) {
        value.kind = Kind::literal;
        // 5.0 becomes "5", so that it also reads as a whole number.
        value.text = json.is_number_float() ? fmt::to_string(json.get<double>()) : json.dump();
    }
    return true;
}

} // namespace

std::string writeJson(const StoredValue& value, StoredForm form) {
    switch (value.kind) {
    case Kind::absent:
        return "null";
    case Kind::literal:
        return value.text;
    case Kind::list:
        return '[' + writeChildren(value, form) + ']';
    case Kind::record:
        return '{' + writeChildren(value, form) + '}';
    default:
        return quoted(value.text, form);
    }
}

std::optional<StoredValue> readJson(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value, which is no object. Broken
    // text, empty text and a top-level list such as "[1]" therefore all give nothing.
    const Json json = Json::parse(text, nullptr, false);
    StoredValue record;
    if (!json.is_object() || !convert(json, record, 0))
        return std::nullopt;
    return record;
}
