#pragma once

#include <filesystem>

/// A new, empty folder that is the current one while this lives, and is then removed. The stores
/// use the current folder, so what runs in here starts with no account and leaves none behind.
///
/// A process that is killed cannot remove its folder, so each one holds a lock on a file in it, and
/// a new one removes the folders of this user whose lock nobody holds any more.
class ScratchFolder {
public:
    static constexpr const char* lockFileName = "scratch.lock";

    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;

private:
    std::filesystem::path former;
    std::filesystem::path folder;
    int lock = -1;
};
