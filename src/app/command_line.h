#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

/// A program's options, each bound to a variable that holds its default. A name without dashes is
/// an argument that must be given.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void add(const std::string& name, std::string& value, const std::string& help);
    /// A switch that takes no value.
    void add(const std::string& name, bool& value, const std::string& help);
    /// Numbers may not be negative.
    void add(const std::string& name, int& value, const std::string& help);
    void add(const std::string& name, float& value, const std::string& help);
    void add(const std::string& name, std::uint64_t& value, const std::string& help);
    /// Written WxH.
    void add(const std::string& name, ScreenSize& value, const std::string& help);

    /// An exit code when the program should end here: it has printed its help, or what is wrong.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> parser;
};
