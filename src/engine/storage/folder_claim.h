#pragma once

#include <string>

/// One running copy's hold on the folder where it keeps what outlives a run. Two copies that both
/// wrote there would each save their own record over the other's, so a second one must not start.
///
/// The hold is a lock on a file in the folder, which the system lets go when the process ends, however
/// it ends. A program that it starts does not inherit it.
class FolderClaim {
public:
    static constexpr const char* lockFileName = "in-use.lock";

    /// Takes the folder unless another process holds it, and then clears the drafts of writes that
    /// were cut short, since nobody else can be writing them. A folder where the lock file cannot be
    /// made cannot be written either, so there it counts as taken.
    explicit FolderClaim(const std::string& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    /// True when another process holds the folder; it is then left as it was.
    bool heldElsewhere() const { return refused; }

private:
    int descriptor = -1;
    bool refused = false;
};
