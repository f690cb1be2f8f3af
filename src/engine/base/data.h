#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed YAML file, which remembers where it was written.
/// Asking it for what it does not hold throws a `DataError`.
class Data {
public:
    enum class Kind { nothing, scalar, list, map };

    Data() = default;
    /// `fileName` only labels the errors.
    static Data parse(std::string_view yaml, std::string fileName);
    /// A file is parsed once and kept for the run.
    static const Data& load(const std::filesystem::path& file);

    /// New values that count as written where this one is.
    Data makeScalar(std::string text) const;
    Data makeMap(std::vector<std::pair<std::string, Data>> entries) const;

    bool isNothing() const { return kind == Kind::nothing; }
    bool isScalar() const { return kind == Kind::scalar; }
    bool isList() const { return kind == Kind::list; }
    bool isMap() const { return kind == Kind::map; }

    const std::string& text() const;
    float number() const;
    int integer() const;
    bool boolean() const;

    /// The elements of a list; none of nothing.
    const std::vector<Data>& items() const;
    /// The values of a map in file order, each with its `key()`; none of nothing.
    const std::vector<Data>& entries() const;
    /// The key under which a map holds this value.
    const std::string& key() const { return ownKey; }
    /// The value under a key of this map, or null.
    const Data* find(std::string_view key) const;
    const Data& at(std::string_view key) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class DataParser;

    Data makeEmpty(Kind newKind) const;

    Kind kind = Kind::nothing;
    std::string ownKey;
    std::string scalar;
    std::vector<Data> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
