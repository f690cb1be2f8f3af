/*
 * Turns YAML text into a tree of `Data` whose values carry their file label and line, so that a
 * failed access can name the place. `DataParser` walks the library's nodes recursively under
 * limits shared by the whole document, and the library's own errors leave as `DataError` too. The
 * accessors check the kind first and report through `fail`, which throws. `load` caches trees by
 * path, and references to them end with the engine reset.
 */
#include "engine/base/data.h"

#include "engine/base/resets.h"
#include "engine/base/resources.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <map>

/// Turns the YAML library's nodes into `Data`.
class DataParser {
public:
    explicit DataParser(std::string fileName) : file(std::make_shared<std::string>(std::move(fileName))) {}

    Data parse(std::string_view yaml) {
        try {
            return convert(YAML::Load(std::string(yaml)), 0);
        } catch (const YAML::Exception& error) {
            located(error.mark).fail(error.msg);
        }
    }

private:
    // An alias can repeat a value or contain itself, so a short text may stand for an endless tree.
    static constexpr int deepestNesting = 100;
    static constexpr int mostValues = 200'000;
    static constexpr std::size_t mostTextBytes = 16 << 20;

    Data located(const YAML::Mark& mark) const {
        Data data;
        data.file = file;
        // The library counts lines from 0, the messages from 1.
        data.line = mark.line + 1;
        return data;
    }

    Data convert(const YAML::Node& node, int depth) {
        Data data = located(node.Mark());
        // The totals span the document, and an alias counts again wherever it is expanded. The
        // root has depth 0, so depth 100 still passes and 101 fails. Text is added after this
        // test, so its limit takes effect at the value that follows.
        if (depth > deepestNesting || ++values > mostValues || textBytes > mostTextBytes)
            data.fail("too large or nested too deeply");
        if (node.IsScalar()) {
            data.kind = Data::Kind::scalar;
            data.scalar = counted(node.Scalar());
        } else if (node.IsSequence()) {
            data.kind = Data::Kind::list;
            for (const YAML::Node& item : node)
                data.children.push_back(convert(item, depth + 1));
        } else if (node.IsMap()) {
            data.kind = Data::Kind::map;
            for (const auto& entry : node)
                addEntry(data, entry.first, convert(entry.second, depth + 1));
        }
        return data;
    }

    const std::string& counted(const std::string& text) {
        textBytes += text.size();
        return text;
    }

    void addEntry(Data& map, const YAML::Node& key, Data value) {
        value.ownKey = counted(key.Scalar());
        value.line = key.Mark().line + 1;
        if (map.find(value.ownKey))
            value.fail(fmt::format("'{}' is given twice", value.ownKey));
        map.children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file;
    int values = 0;
    std::size_t textBytes = 0;
};

namespace {

template <class Number>
Number parseNumber(const Data& data, std::string_view expected) {
    const std::string& text = data.text();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The conversion stops at the first character that does not fit, so the test of `end` refuses
    // `12px`, and also `1.5` when an int is wanted. Empty text sets `error`. `nan` converts
    // without error and needs its own test.
    if (error != std::errc{} || end != text.data() + text.size() || std::isnan(value))
        data.fail(fmt::format("expected {}, found '{}'", expected, text));
    return value;
}

} // namespace

Data Data::parse(std::string_view yaml, std::string fileName) {
    return DataParser(std::move(fileName)).parse(yaml);
}

namespace {

/// By file. What is parsed stays where it is until the reset, so callers may keep a reference.
std::map<std::string, Data> parsed;
const Resets::Entry forgetParsed(Resets::Stage::engine, [] { parsed.clear(); });

} // namespace

const Data& Data::load(const std::filesystem::path& file) {
    if (const auto known = parsed.find(file.native()); known != parsed.end())
        return known->second;
    const auto text = Resources::readFile(file);
    if (!text)
        throw DataError(fmt::format("{}: cannot be read", file.string()));
    // The right side is evaluated first, so when `parse` throws, no empty entry stays in the cache
    // and the next call reads the file again.
    return parsed[file.native()] = parse(*text, file.string());
}

// The key is not carried over; `makeMap` gives its values theirs.
Data Data::makeEmpty(Kind newKind) const {
    Data data;
    data.kind = newKind;
    data.file = file;
    data.line = line;
    return data;
}

Data Data::makeScalar(std::string text) const {
    Data data = makeEmpty(Kind::scalar);
    data.scalar = std::move(text);
    return data;
}

// Only the map itself takes this value's file and line; the entries keep their own. Keys are not
// compared here, and `find` gives the first of equal ones.
Data Data::makeMap(std::vector<std::pair<std::string, Data>> entries) const {
    Data data = makeEmpty(Kind::map);
    for (auto& [key, value] : entries) {
        value.ownKey = key;
        data.children.push_back(std::move(value));
    }
    return data;
}

const std::string& Data::text() const {
    // A value that is nothing passes and gives an empty string, so `number` on it fails later, in
    // the conversion.
    if (isList() || isMap())
        fail("expected a single value");
    return scalar;
}

float Data::number() const {
    return parseNumber<float>(*this, "a number");
}

int Data::integer() const {
    return parseNumber<int>(*this, "a whole number");
}

bool Data::boolean() const {
    // Only these two spellings count; `yes` or `True` fails.
    if (text() != "true" && text() != "false")
        fail(fmt::format("expected true or false, found '{}'", text()));
    return text() == "true";
}

const std::vector<Data>& Data::items() const {
    if (!isList() && !isNothing())
        fail("expected a list");
    return children;
}

const std::vector<Data>& Data::entries() const {
    if (!isMap() && !isNothing())
        fail("expected names with values");
    return children;
}

// The pointer leads into `children`, so it holds only as long as this map lives unchanged.
const Data* Data::find(std::string_view key) const {
    for (const Data& entry : entries())
        if (entry.ownKey == key)
            return &entry;
    return nullptr;
}

const Data& Data::at(std::string_view key) const {
    const Data* entry = find(key);
    if (!entry)
        fail(fmt::format("'{}' is missing", key));
    return *entry;
}

void Data::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "(no file)", line, problem));
}
