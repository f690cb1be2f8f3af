#pragma once

#include "engine/base/resources.h"
#include "engine/scene/task.h"

#include <filesystem>
#include <memory>
#include <string>

class Texture;
class Transfer;

/// An HTTP GET. It ends in a later frame, however it goes, and is given up when it is destroyed.
/// Only https addresses are fetched or followed (and plain http on loopback, for tests), and
/// certificates are checked. However slowly a server answers, it is over by its deadline.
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
    /// Seconds from the start by which a download that nobody waits for is over.
    static constexpr float usualDeadline = 30;
    /// Seconds for one that a child waits for: an honest slow link is given up as soon as a server
    /// that sends a byte now and then.
    static constexpr float waitedDeadline = 4;

    /// An answer longer than `limit` bytes, or not complete `deadline` seconds after the start, is a
    /// failure.
    explicit Download(std::string address, std::size_t limit = usualLimit, float deadline = usualDeadline);

    Wait finished() const;
    bool isDone() const;
    /// No connection, an error status, or an answer that stalled, broke off, was too long or too late.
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
    /// The seconds by which the downloads have been moved on in this run: the clock of their deadlines.
    static double clock();

private:
    std::shared_ptr<Transfer> transfer;
};

/// The end of a wait that a child sees, however many downloads it takes one after another: each is
/// given what is left, so that the whole wait ends in time.
///
///     const WaitEnd waitEnd; // At the tap.
///     const Download list(address, Download::usualLimit, waitEnd.secondsLeft());
class WaitEnd {
public:
    explicit WaitEnd(float seconds = Download::waitedDeadline) : end(Download::clock() + seconds) {}

    /// 0 once the wait is over, and a download given that ends in the next frame.
    float secondsLeft() const;

private:
    double end;
};
