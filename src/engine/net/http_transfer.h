#pragma once

#include "engine/net/transfer.h"

#include <optional>

class HttpTransfer : public Transfer {
public:
    HttpTransfer(std::string address, std::size_t limit, float deadline);
    ~HttpTransfer() override;

    void advance(float realSeconds) override;

    /// Moves the bytes of all transfers, before they `advance`.
    static void exchange(float realSeconds);

private:
    static std::size_t receiveHeader(char* data, std::size_t, std::size_t count, void* self);
    static std::size_t receiveBody(char* data, std::size_t, std::size_t count, void* self);

    void connect(const std::string& target);
    void conclude();
    /// Whether it went on to the place that the answer named.
    bool followRedirect(long status);
    void disconnect();

    void* request = nullptr;    ///< libcurl's handle; null once it is over.
    std::optional<int> outcome; ///< libcurl's result code.
    std::string received;
    float idleSeconds = 0;
    float seconds = 0; ///< Since the start, redirects included.
    int redirects = 0;
};
