#pragma once

#include "engine/base/log.h"

#include <memory>
#include <string>

/// A real HTTP server on loopback. A path (without its leading slash and its query) that has been
/// given no answer gets a 404. Answers may be changed at any time. The game logs a failed download
/// as an error; while the server lives, those of its own address are expected and fail no test.
class WebServer {
public:
    WebServer();
    ~WebServer();

    /// "http://127.0.0.1:PORT/" and the path.
    std::string address(const std::string& path = "") const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Sends half of the body and hangs up.
    void cutOff(const std::string& path, std::string body);
    /// Sends half of the body and then nothing.
    void stall(const std::string& path, std::string body = "never finished");
    /// Sends the body byte by byte, with a pause before each.
    void drip(const std::string& path, std::string body, double pauseSeconds);
    /// Sends a body that never ends, announcing no length.
    void endless(const std::string& path);
    /// Connections are refused from now on.
    void shutDown();

    int requestCount() const;
    int requestCount(const std::string& path) const;

private:
    struct Workings;
    std::unique_ptr<Workings> workings;
    Log::Sink formerSink;
};
