/*
 * Picks a transfer for each address and moves it on once a frame until it is done. The `Download`
 * shares ownership of its transfer, while the polling list holds only weak pointers, so a transfer
 * without owners drops out by itself. A local or refused address also gets its result from
 * polling, not in the constructor, so callers handle all kinds alike.
 */
#include "engine/net/download.h"

#include "engine/base/resets.h"
#include "engine/net/http_transfer.h"
#include "engine/net/url.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct LocalServer {
    std::string base;
    fs::path folder;
};

// Reads the whole file in one `advance`. It has its own copy of the server, so later changes to
// the list do not affect it.
class FolderTransfer : public Transfer {
public:
    FolderTransfer(std::string address, std::size_t limit, LocalServer server)
        : Transfer(std::move(address), limit, 0), server(std::move(server)) {}

    void advance(float) override {
        const auto file = Url::fileIn(server.folder, address.substr(server.base.size()));
        auto content = file ? Resources::readFile(*file) : std::nullopt;
        if (!content)
            fail("there is no such file");
        else if (content->size() > limit)
            failAsTooLong();
        else
            succeed(std::move(*content));
    }

private:
    LocalServer server;
};

class RefusedTransfer : public Transfer {
public:
    using Transfer::Transfer;
    void advance(float) override {
        fail(Url::isWeb(address) ? "only https is fetched" : "it is no http or https address");
    }
};

std::vector<LocalServer> localServers;
std::vector<std::weak_ptr<Transfer>> underWay;
int networkRequests = 0;
double secondsSoFar = 0;

/// The downloads themselves have gone with their owners.
const Resets::Entry forgetServers(Resets::Stage::engine, [] {
    localServers.clear();
    underWay.clear();
    networkRequests = 0;
});

std::shared_ptr<Transfer> startTransfer(std::string address, std::size_t limit, float deadline) {
    // Local servers are asked first, so even an address that is not secure can be answered from a
    // folder. Only the last branch below counts as a network request.
    for (const LocalServer& server : localServers)
        if (address.starts_with(server.base))
            return std::make_shared<FolderTransfer>(std::move(address), limit, server);
    if (!Url::isSecure(address))
        return std::make_shared<RefusedTransfer>(std::move(address), limit, deadline);
    ++networkRequests;
    return std::make_shared<HttpTransfer>(std::move(address), limit, deadline);
}

} // namespace

Download::Download(std::string address, std::size_t limit, float deadline)
    : transfer(startTransfer(std::move(address), limit, deadline)) {
    underWay.push_back(transfer);
}

Wait Download::finished() const {
    // The condition captures the shared pointer, not `this`, so it stays valid if the `Download`
    // goes first.
    return Wait::until([awaited = transfer] { return awaited->done; });
}

bool Download::isDone() const {
    return transfer->done;
}

const std::string& Download::error() const {
    return transfer->error;
}

const std::string& Download::bytes() const {
    return transfer->bytes;
}

std::string Download::text() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    return bytes().substr(bytes().starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

Asset<Texture> Download::picture() const {
    // No bytes means not done, failed or an empty answer; all give null without decoding.
    return bytes().empty() ? nullptr : Texture::decode(bytes(), transfer->address);
}

void Download::answerFromFolder(std::string base, fs::path folder) {
    // Put in front, so the newest of several matching bases wins. The absolute path keeps its
    // meaning if the working directory changes.
    localServers.insert(localServers.begin(), {std::move(base), fs::absolute(folder)});
}

int Download::networkRequestCount() {
    return networkRequests;
}

double Download::clock() {
    return secondsSoFar;
}

float WaitEnd::secondsLeft() const {
    // With an end at 10 and the clock at 7 this gives 3; at 12 it gives 0, not -2.
    return static_cast<float>(std::max(0.0, end - Download::clock()));
}

void Download::pollAll(float realSeconds) {
    // The clock moves even with no download under way, since `WaitEnd` measures by it.
    secondsSoFar += realSeconds;
    HttpTransfer::exchange(realSeconds);
    std::erase_if(underWay, [realSeconds](const std::weak_ptr<Transfer>& entry) {
        // Holds the transfer for the length of its step. One that ends in this step leaves the
        // list in the same pass.
        const auto transfer = entry.lock();
        if (transfer)
            transfer->advance(realSeconds);
        return !transfer || transfer->done;
    });
}
