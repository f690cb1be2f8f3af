#pragma once

#include "engine/net/transfer.h"

#include <optional>

class HttpTransfer : public Transfer {
public:
    HttpTransfer(std::string address, std::size_t limit);
    ~HttpTransfer() override;

    void advance(float realSeconds) override;

    /// Moves the bytes of all transfers, before they `advance`.
    static void exchange(float realSeconds);

private:
    static std::size_t receiveHeader(char* data, std::size_t, std::size_t count, void* self);
    static std::size_t receiveBody(char* data, std::size_t, std::size_t count, void* self);

    void conclude();
    void disconnect();

    void* request;              ///< libcurl's handle; null once it is over.
    std::optional<int> outcome; ///< libcurl's result code.
    std::string received;
    float idleSeconds = 0;
};
