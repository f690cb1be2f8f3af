#pragma once

// What the XML and the JSON store share: the bytes of a stored file, and the download of one.

#include "core/stores/stored_value.h"
#include "engine/net/download.h"
#include "engine/scene/component.h"

#include <stdexcept>

/// A record could not be saved. The cause is nested in it, and the earlier file is untouched.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& path) : runtime_error("Could Not Serialize object to " + path) {}
};

namespace StoredFile {

constexpr StoredForm formOf(bool scrambled) {
    return scrambled ? StoredForm::scrambled : StoredForm::plain;
}

/// Throws a `SaveError`. It waits for the files that are being written beside the game, so that
/// none of them can land after it.
void save(const std::string& path, std::string_view text, StoredForm form);
/// Writes the file beside the game, so that the frame does not wait for the disk; a failure is logged
/// as a warning. A kill in the next moment may lose it, so it suits choices, not results.
void saveBeside(const std::string& path, std::string_view text, StoredForm form);
/// Throws a `SaveError`.
void remove(const std::string& path);

/// The document in the bytes of a file; empty when they cannot be unscrambled.
std::string unwrap(std::string_view bytes, StoredForm form);
/// The document in a file; empty when there is none. Like `save`, it waits for what is being written.
std::string load(const std::string& path, StoredForm form);

/// The longest downloaded record: far above the real ones (the texts take 16 KB), and short enough to
/// be read within a frame whatever it holds.
constexpr std::size_t largestDownload = 1 << 20;

/// Calls back once with the body, or with nothing when the transfer failed. A screen may wait for it,
/// so it is given up after a few seconds (or `deadline`, the rest of a longer wait), for the copy on
/// the device.
Task download(std::string url, Callback<std::optional<std::string>> callback,
              float deadline = Download::waitedDeadline);

} // namespace StoredFile
