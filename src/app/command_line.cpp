/*
 * Binds options to the caller's variables through CLI11, which writes to them during `parse`. All
 * `add` calls therefore come before `parse`, and the variables must live until it returns. The
 * type of the variable picks the overload, and with it the check and the placeholder shown in the
 * help.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace {

constexpr int largestSide = 8192;

ScreenSize readSize(const std::string& option, const std::string& text) {
    ScreenSize size;
    char cross = 0;
    std::istringstream words(text);
    // Reaching the end rules out trailing text: "1366x768" passes, while "1366x768px" stops before
    // the "p" and is refused.
    const bool wellFormed = words >> size.width >> cross >> size.height && cross == 'x' && words.eof();
    if (!wellFormed || std::min(size.width, size.height) < 1 ||
        std::max(size.width, size.height) > largestSide)
        throw CLI::ValidationError(option, "'" + text + "' is no size such as 1366x768");
    return size;
}

template <class Number>
void addNumber(CLI::App& parser, const std::string& name, Number& value, const std::string& help) {
    // CLI11 takes an empty text as approval and any other as the error. The check sees the text
    // before it is converted, so a minus sign is caught for unsigned numbers too.
    const auto refuseSign = [](const std::string& text) {
        return text.starts_with('-') ? "may not be negative" : "";
    };
    parser.add_option(name, value, help)->type_name("N")->check(refuseSign);
}

} // namespace

CommandLine::CommandLine(const std::string& description) : parser(std::make_unique<CLI::App>(description)) {}

// Defined here, where `CLI::App` is complete; the header only declares it, and `unique_ptr` needs
// the whole type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::add(const std::string& name, std::string& value, const std::string& help) {
    const bool isOption = name.starts_with('-');
    parser->add_option(name, value, help)->type_name(isOption ? "NAME" : "")->required(!isOption);
}

void CommandLine::add(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::add(const std::string& name, int& value, const std::string& help) {
    addNumber(*parser, name, value, help);
}

void CommandLine::add(const std::string& name, float& value, const std::string& help) {
    addNumber(*parser, name, value, help);
}

void CommandLine::add(const std::string& name, std::uint64_t& value, const std::string& help) {
    addNumber(*parser, name, value, help);
}

void CommandLine::add(const std::string& name, ScreenSize& value, const std::string& help) {
    // Runs during `parse`, after this call has returned, so the name is copied while the variable
    // is held by reference.
    const auto read = [name, &value](const std::string& text) { value = readSize(name, text); };
    parser->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser->parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& stop) {
        // Help arrives here as well, with exit code 0. The optional then holds 0, which still
        // counts as a value, so callers do end.
        return parser->exit(stop);
    }
}
