#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A record on its way to or from a file. Records are turned into this tree by their field lists
/// (`stored_fields.h`), and only the tree is turned into XML or JSON.
struct StoredValue {
    enum class Kind {
        absent,
        literal, ///< A number, true or false.
        text,
        list,
        record,
        element, ///< Read from XML, which does not say which of the others it is.
    };

    /// No record nests this deep, so a deeper document counts as damaged.
    static constexpr int deepest = 32;

    Kind kind = Kind::absent;
    std::string name; ///< Of the field, or of the type for a list's item and the whole record.
    std::string text;
    std::vector<StoredValue> children;

    bool readsAs(Kind wanted) const { return kind == wanted || kind == Kind::element; }
    bool isScalar() const { return children.empty() && (kind == Kind::literal || readsAs(Kind::text)); }
    /// Whether an item or a whole record is there and may be of that type. JSON names no types.
    bool holds(std::string_view type) const { return kind != Kind::absent && (name.empty() || name == type); }

    StoredValue& add(std::string_view childName);
    /// Null when the child is missing or absent.
    const StoredValue* find(std::string_view childName) const;
};

/// A document bound for the scrambled form escapes every character above 127, which would be lost.
enum class StoredForm { plain, scrambled };

std::string writeXml(const StoredValue& record, StoredForm form);
std::string writeJson(const StoredValue& record, StoredForm form);

/// Nothing when the text is damaged.
std::optional<StoredValue> readXml(std::string_view text);
std::optional<StoredValue> readJson(std::string_view text);
