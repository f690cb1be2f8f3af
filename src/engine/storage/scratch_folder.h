#pragma once

#include <filesystem>

/// A new, empty folder that is the current one while this lives, and is then removed. The stores
/// use the current folder, so what runs in here starts with no account and leaves none behind.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;

private:
    std::filesystem::path former;
    std::filesystem::path folder;
};
