#pragma once

#include <filesystem>
#include <string_view>

/// A new, empty folder that is the current one while this lives. The stores use the current
/// folder, so every test starts with no account.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;

private:
    std::filesystem::path former;
    std::filesystem::path folder;
};

/// Writes a file, with the folders that lead to it.
void writeFile(const std::filesystem::path& file, std::string_view content);
