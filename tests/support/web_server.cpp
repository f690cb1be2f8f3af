/*
 * Runs a real HTTP server on the loopback address, in a thread of its own, with answers that a
 * test sets path by path. serve and its siblings store a function in Workings, and respond looks
 * it up when a request comes, noting the path for requestCount. Streamed answers go out piece by
 * piece, and can break off, stall or trickle. Shutting down raises the closing flag, which ends
 * the answers that would otherwise go on for ever.
 */
#include "support/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* anyContent = "application/octet-stream";

using Answer = std::function<void(httplib::Response&)>;

/// Announces the whole body, and leaves the sending to `send`.
Answer streamed(std::string body, std::function<bool(std::string_view rest, httplib::DataSink&)> send) {
    // The provider keeps its own copy of the body, since the views handed to send point into it
    // after this function has returned.
    return [=](httplib::Response& response) {
        response.set_content_provider(body.size(), anyContent,
                                      [=](std::size_t sent, std::size_t, auto& sink) {
                                          return send(std::string_view(body).substr(sent), sink);
                                      });
    };
}

} // namespace

struct WebServer::Workings {
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::atomic<bool> closing = false;

    std::mutex guard;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(guard);
        answers[path] = std::move(answer);
    }

    void respond(const std::string& path, httplib::Response& response) {
        // The lock covers the choice of an answer, not the sending of a streamed body, so a
        // stalled download does not block other requests.
        const std::scoped_lock lock(guard);
        requests.push_back(path);
        if (answers.contains(path))
            answers[path](response);
        else
            response.status = 404;
    }
};

WebServer::WebServer() : workings(std::make_unique<Workings>()) {
    // Keeps a proxy set in the environment out of the way of these downloads.
    setenv("no_proxy", loopback, 1);
    // Otherwise writing to a client that has hung up would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    workings->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // Drops the leading slash: /a/b is looked up as a/b, the form in which paths are served.
        workings->respond(request.path.substr(1), response);
    });
    workings->port = workings->server.bind_to_any_port(loopback);
    if (workings->port < 0)
        throw std::runtime_error("cannot listen on loopback");
    workings->listener = std::thread([this] { workings->server.listen_after_bind(); });
    while (!workings->server.is_running())
        std::this_thread::sleep_for(1ms);
    // Errors about downloads from this address are passed on as warnings; other lines keep their
    // level.
    formerSink = Log::setSink(
        [this, ownFailure = "Cannot download " + address()](Log::Level level, std::string_view line) {
            const bool expected = level == Log::Level::error && line.starts_with(ownFailure);
            formerSink(expected ? Log::Level::warning : level, line);
        });
}

WebServer::~WebServer() {
    shutDown();
    Log::setSink(formerSink);
}

void WebServer::shutDown() {
    // A test may shut the server down before the destructor does; the second call then returns
    // here. The flag goes up before stop, so that waiting answers end and join can return.
    if (workings->closing.exchange(true))
        return;
    workings->server.stop();
    workings->listener.join();
}

std::string WebServer::address(const std::string& path) const {
    return fmt::format("http://{}:{}/{}", loopback, workings->port, path);
}

void WebServer::serve(const std::string& path, std::string body, int status) {
    workings->set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, anyContent);
    });
}

void WebServer::redirect(const std::string& path, std::string location) {
    workings->set(path, [location](httplib::Response& response) { response.set_redirect(location); });
}

void WebServer::cutOff(const std::string& path, std::string body) {
    // The header announced the whole length, so of 100 bytes 50 arrive and the answer then breaks
    // off.
    const auto sendHalf = [](std::string_view rest, httplib::DataSink& sink) {
        sink.write(rest.data(), rest.size() / 2);
        return false;
    };
    workings->set(path, streamed(std::move(body), sendHalf));
}

void WebServer::stall(const std::string& path, std::string body) {
    const auto sendHalfAndWait = [this](std::string_view rest, httplib::DataSink& sink) {
        sink.write(rest.data(), rest.size() / 2);
        while (!workings->closing && sink.is_writable())
            std::this_thread::sleep_for(10ms);
        return false;
    };
    workings->set(path, streamed(std::move(body), sendHalfAndWait));
}

void WebServer::drip(const std::string& path, std::string body, double pauseSeconds) {
    // One byte a call: 20 bytes with a pause of 0.1 seconds take two seconds.
    const auto sendOne = [pauseSeconds](std::string_view rest, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pauseSeconds));
        return sink.write(rest.data(), 1);
    };
    workings->set(path, streamed(std::move(body), sendOne));
}

void WebServer::endless(const std::string& path) {
    workings->set(path, [this](httplib::Response& response) {
        // Sent in chunks, with no length announced, so the client cannot tell beforehand how much
        // will come.
        response.set_chunked_content_provider(anyContent, [this](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(64 << 10, 'x');
            return !workings->closing && sink.write(chunk.data(), chunk.size());
        });
    });
}

int WebServer::requestCount() const {
    const std::scoped_lock lock(workings->guard);
    return static_cast<int>(workings->requests.size());
}

int WebServer::requestCount(const std::string& path) const {
    const std::scoped_lock lock(workings->guard);
    return static_cast<int>(std::ranges::count(workings->requests, path));
}
