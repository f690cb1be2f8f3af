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
    /// were cut short, since nobody else can be writing them. Whatever lies at the lock's name that
    /// is no plain file (a link, a pipe, a folder) is set aside first, and nothing there can make
    /// this wait. A lock file that cannot be opened, as in a folder that cannot be written, leaves
    /// the folder untaken, since nothing would then keep a second copy out.
    explicit FolderClaim(const std::string& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    /// True once this process holds the folder.
    bool held() const { return refusal.empty(); }
    /// True when another process holds the folder; it is then left as it was.
    bool heldElsewhere() const { return otherHolder; }
    /// A line for the player that says why the folder is not held; empty once it is.
    const std::string& whyNotHeld() const { return refusal; }

private:
    bool takeLock(const std::string& path);
    void setAsideWhatIsNoLockFile(const std::string& folder, const std::string& path);

    int descriptor = -1;
    bool otherHolder = false;
    std::string refusal;
    std::string cause; ///< Why the lock was not taken.
};
