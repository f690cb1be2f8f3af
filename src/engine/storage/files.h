#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The files that outlive a run. Paths are UTF-8 with "/" between folders.
namespace Files {

enum class Access { usual, ownerOnly };

/// Whether a written file must outlive a flat battery, or only a killed game. Waiting for the disk
/// costs a frame's worth of time, which a cache that the game can fetch again need not spend.
enum class Durability { survivesPowerLoss, cache };

/// No stored record comes near this size, so a larger file counts as damaged.
constexpr std::size_t largestRecord = 4 << 20;

/// Nothing when the file is missing, unreadable, no plain file (a link among them) or longer than
/// `limit` bytes.
std::optional<std::string> read(const std::string& path, std::size_t limit = largestRecord);

/// Writes the file whole or not at all: whatever goes wrong, even a kill, the earlier file survives.
/// A cache is whole too unless the power fails within seconds of the write, when it may be empty.
/// The folder must exist. Throws `std::system_error`.
void write(const std::string& path, std::string_view bytes, Access access = Access::usual,
           Durability durability = Durability::survivesPowerLoss);

/// Whether anything lies at the name, even a link that leads nowhere.
bool exists(const std::string& path);

/// A file that is not there counts as removed. Throws `std::system_error`.
void remove(const std::string& path);

/// Makes the folder and those above it unless they exist. Throws `std::system_error`.
void makeFolder(const std::string& path, Access access = Access::usual);

/// Removes what writes that were cut short, by a kill or a power cut, left in the folder and the
/// folders below it, and nothing else. Only the one process that owns the folder may call it, since
/// another could be writing. Throws `std::system_error`.
void removeDrafts(const std::string& folder);

/// Renames a damaged file to PATH.damaged, or PATH.damaged-2 and so on when that is taken, and
/// returns the new path. Throws `std::system_error`.
std::string setAside(const std::string& path);

/// Turns a name from outside into one that stays inside its folder. A plain name (letters, digits,
/// "-", "_" and inner dots) is kept; any other gets a stand-in that is the same in every run.
std::string safeName(std::string_view name);

} // namespace Files
