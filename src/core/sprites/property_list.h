#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One value of an XML property list.
struct Property {
    enum class Kind { text, boolean, number, list, table };

    /// The value at the root of a version 1.0 document; nothing when any of it is damaged.
    static std::optional<Property> parse(std::string_view xml);

    /// The value under a key of this table, or null.
    const Property* find(std::string_view wanted) const;

    Kind kind = Kind::table;
    std::string key; ///< Under which a table holds this value.
    std::string text;
    bool boolean = false;
    double number = 0;
    std::vector<Property> items; ///< Of a list or a table, in file order.
};

/// A finite decimal number, with white space allowed around it.
std::optional<double> parseDecimal(std::string_view text);
