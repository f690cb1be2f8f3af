#pragma once

#include "engine/base/resources.h"
#include "engine/scene/task.h"

#include <filesystem>
#include <memory>
#include <string>

class Texture;
class Transfer;

/// An HTTP GET. It ends in a later frame, however it goes, and is given up when it is destroyed.
/// Only http and https addresses are fetched or followed, and certificates are checked.
///
///     const Download download(address);
///     co_await download.finished();
///     if (download.failed())
///         Log::warning("{}", download.error());
class Download {
public:
    /// Seconds without a byte after which it fails.
    static constexpr float patience = 5;
    static constexpr std::size_t usualLimit = 8 << 20;

    /// An answer longer than `limit` bytes is a failure.
    explicit Download(std::string address, std::size_t limit = usualLimit);

    Wait finished() const;
    bool isDone() const;
    /// No connection, an error status, or an answer that stalled, broke off or was too long.
    bool failed() const { return !error().empty(); }
    /// A line for the log, with the address; empty unless it failed.
    const std::string& error() const;

    /// Empty until it is done, and after a failure.
    const std::string& bytes() const;
    /// The bytes without a byte-order mark.
    std::string text() const;
    /// Decodes the bytes as PNG or JPEG, named by the address; null when they are neither.
    Asset<Texture> picture() const;

    /// From now on addresses that start with `base` get the files of `folder`, with no connection.
    static void answerFromFolder(std::string base, std::filesystem::path folder);
    /// How many downloads have gone to the network in this run.
    static int networkRequestCount();

    /// The frame's side: moves every download on by a frame of that length.
    static void pollAll(float realSeconds);

private:
    std::shared_ptr<Transfer> transfer;
};
