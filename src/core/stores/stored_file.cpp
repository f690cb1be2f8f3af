/*
 * Puts the byte order mark and the scrambling around whole files and takes them off again. `save`
 * and `load` first wait for the writes that `saveBeside` has posted, so a load right after one
 * reads the new text.
 */
#include "core/stores/stored_file.h"

#include "core/stores/scramble.h"
#include "engine/base/errands.h"
#include "engine/base/log.h"
#include "engine/net/download.h"
#include "engine/storage/files.h"

namespace StoredFile {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string fileBytes(std::string_view text, StoredForm form) {
    std::string bytes(byteOrderMark);
    // The mark stays outside the scrambling, which would turn it into "?". `unwrap` has to take it
    // off first, since the Base64 reader refuses bytes above 127.
    bytes += form == StoredForm::scrambled ? Scramble::EncodeString(text) : text;
    return bytes;
}

} // namespace

void save(const std::string& path, std::string_view text, StoredForm form) try {
    Errands::finishAll();
    Files::write(path, fileBytes(text, form));
} catch (const std::system_error&) {
    std::throw_with_nested(SaveError(path));
}

void saveBeside(const std::string& path, std::string_view text, StoredForm form) {
    // The bytes are made before the job is posted, so `text` need not outlive the call, and the
    // job does not touch the shared filler stream.
    Errands::post([path, bytes = fileBytes(text, form)] {
        try {
            Files::write(path, bytes);
        } catch (const std::system_error& failure) {
            Log::warning("{}: {}", SaveError(path).what(), failure.what());
        }
    });
}

void remove(const std::string& path) try { Files::remove(path); } catch (const std::system_error&) {
    std::throw_with_nested(SaveError(path));
}

std::string unwrap(std::string_view bytes, StoredForm form) {
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    return form == StoredForm::scrambled ? Scramble::DecodeString(bytes).value_or("") : std::string(bytes);
}

std::string load(const std::string& path, StoredForm form) {
    Errands::finishAll();
    return unwrap(Files::read(path).value_or(""), form);
}

Task download(std::string url, Callback<std::optional<std::string>> callback, float deadline) {
    const Download transfer(url, largestDownload, deadline);
    co_await transfer.finished();
    if (!transfer.failed()) {
        // The body goes out as it came, with any byte order mark still on it; `unwrap` is left to
        // the receiver.
        callback(transfer.bytes());
    } else {
        Log::error("{}", transfer.error());
        callback(std::nullopt);
    }
}

} // namespace StoredFile
