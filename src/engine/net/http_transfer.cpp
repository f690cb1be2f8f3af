/*
 * Fetches web addresses through one libcurl multi handle that all transfers share. Bytes move
 * while `exchange` runs: libcurl then calls the two receive functions, which gather the body or
 * break the request off, and `exchange` stores the result code of each finished request in its
 * transfer. The transfer's next `advance` turns that code into success, failure or a new request
 * to the place a redirect names. The shared handle and the count of open requests have no lock, so
 * all of this belongs on one thread.
 */
#include "engine/net/http_transfer.h"

#include "engine/net/download.h"
#include "engine/net/url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int mostRedirects = 5;

// Raised by `connect` and lowered by `disconnect`, so a finished request still counts until its
// transfer has advanced.
int openRequests = 0;

CURLM* allRequests() {
    // The comma runs the global setup before the first handle is made, and the static keeps both
    // to a single run.
    static CURLM* const requests = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return requests;
}

/// Returns how many requests are unfinished.
int moveBytes() {
    int unfinished = 0;
    curl_multi_perform(allRequests(), &unfinished);
    return unfinished;
}

/// A scripted clock runs far ahead of the wall clock, and would time out the quickest server. So
/// while requests are open a frame lasts as long as it claims to. A real frame has done so already.
void keepPaceWithNetwork(float realSeconds) {
    using std::chrono::milliseconds;
    constexpr milliseconds leeway(2); // For the jitter of real frames.
    static Clock::time_point lastFrame;
    // A frame that claims 0.5 seconds is due 498 ms after the last one ended. After a pause
    // without requests `lastFrame` is old, so the next frame hardly waits.
    const auto due = lastFrame + milliseconds(static_cast<int>(realSeconds * 1000)) - leeway;
    // `moveBytes` stands first so that bytes move at least once even in a frame that is already
    // late. The poll sleeps for 1 ms at most, which keeps the loop from spinning.
    while (moveBytes() > 0 && Clock::now() < due)
        curl_multi_poll(allRequests(), nullptr, 0, 1, nullptr);
    lastFrame = Clock::now();
}

} // namespace

HttpTransfer::HttpTransfer(std::string target, std::size_t limit, float deadline)
    : Transfer(std::move(target), limit, deadline) {
    // Takes the base's `address`, because `target` has been moved from by now.
    connect(address);
}

/// Redirects are followed here rather than by libcurl, so that each place passes `Url::isSecure`.
void HttpTransfer::connect(const std::string& target) {
    // Expects `request` to be null: a handle still open here would be overwritten and never
    // removed or counted down.
    request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, target.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L); // Giving up never waits for a name lookup.
    curl_easy_setopt(request, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, receiveHeader);
    // libcurl keeps `this` from here on, for both receive functions and for `exchange`, so the
    // object must stay where it is until `disconnect`.
    curl_easy_setopt(request, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(request, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(allRequests(), request);
    ++openRequests;
}

HttpTransfer::~HttpTransfer() {
    // A transfer may be dropped halfway, and libcurl must not call back into it afterwards.
    disconnect();
}

void HttpTransfer::disconnect() {
    if (!request)
        return;
    // The handle has to leave the multi handle before it is freed. Setting `request` to null makes
    // a second call, such as the destructor's, do nothing.
    curl_multi_remove_handle(allRequests(), request);
    curl_easy_cleanup(std::exchange(request, nullptr));
    --openRequests;
}

// libcurl calls this once for each header line. A return value other than `count` ends the request
// with CURLE_WRITE_ERROR, which `conclude` reports as too long.
std::size_t HttpTransfer::receiveHeader(char* data, std::size_t, std::size_t count, void* self) {
    HttpTransfer& transfer = *static_cast<HttpTransfer*>(self);
    transfer.idleSeconds = 0;
    // An answer that announces more than it may be is refused before its body comes.
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    const std::string_view line(data, count);
    const bool isLastLine = line == "\r\n" || line == "\n";
    // Checked at the blank line that ends the headers, as the length may stand in any line before
    // it. An unknown length stays -1 and must be sorted out before the cast, which would make it
    // huge; `receiveBody` then does the counting.
    if (isLastLine && announced > 0 && static_cast<std::uint64_t>(announced) > transfer.limit)
        return CURL_WRITEFUNC_ERROR;
    return count;
}

std::size_t HttpTransfer::receiveBody(char* data, std::size_t, std::size_t count, void* self) {
    HttpTransfer& transfer = *static_cast<HttpTransfer*>(self);
    // Tested before appending, so `received` never outgrows the limit: with 900 of 1000 bytes
    // there, 100 more fit and 101 are refused.
    if (transfer.received.size() + count > transfer.limit)
        return CURL_WRITEFUNC_ERROR;
    transfer.received.append(data, count);
    transfer.idleSeconds = 0;
    return count;
}

void HttpTransfer::exchange(float realSeconds) {
    if (openRequests == 0)
        return;
    keepPaceWithNetwork(realSeconds);
    int waiting = 0;
    while (const CURLMsg* news = curl_multi_info_read(allRequests(), &waiting)) {
        void* transfer = nullptr;
        curl_easy_getinfo(news->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only the result is noted here. The handle is released later in `advance`, so the message
        // queue is read to its end undisturbed.
        static_cast<HttpTransfer*>(transfer)->outcome = news->data.result;
    }
}

void HttpTransfer::advance(float realSeconds) {
    idleSeconds += realSeconds;
    seconds += realSeconds;
    // The outcome is looked at before the clocks, so an answer that came in the same frame as the
    // deadline still counts.
    if (outcome)
        conclude();
    else if (idleSeconds >= Download::patience)
        fail(fmt::format("no answer for {} seconds", Download::patience));
    else if (seconds >= deadline)
        fail(fmt::format("not done in {} seconds", deadline));
    // After a followed redirect `done` is still false, and the new request lives on.
    if (done)
        disconnect();
}

void HttpTransfer::conclude() {
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Write errors come from the receive functions' own refusals, hence the separate message. A
    // 3xx answer that names no place falls through to the plain status failure; 204 / 100 is 2 and
    // succeeds.
    if (outcome == CURLE_WRITE_ERROR)
        failAsTooLong();
    else if (outcome != CURLE_OK)
        fail(curl_easy_strerror(static_cast<CURLcode>(*outcome)));
    else if (status / 100 == 3 && followRedirect(status))
        return;
    else if (status / 100 != 2)
        fail(fmt::format("HTTP status {}", status));
    else
        succeed(std::move(received));
}

// Returns true also when it has failed the transfer, so that `conclude` does not report a second
// reason. False means that the answer named no place.
bool HttpTransfer::followRedirect(long status) {
    const char* location = nullptr;
    curl_easy_getinfo(request, CURLINFO_REDIRECT_URL, &location);
    if (!location)
        return false;
    // Copied because the text belongs to the handle, which `disconnect` frees before `connect`
    // needs it.
    const std::string target = location;
    if (redirects == mostRedirects) {
        fail(fmt::format("more than {} redirects", mostRedirects));
    } else if (!Url::isSecure(target)) {
        fail(fmt::format("HTTP status {} leads to {}, and only https is fetched", status, target));
    } else {
        ++redirects;
        disconnect();
        // A result left in place would make the next `advance` conclude the new request at once,
        // and a body left in `received` would be mixed into the new answer.
        outcome.reset();
        received.clear();
        idleSeconds = 0;
        connect(target);
    }
    return true;
}
