#pragma once

#include <string>

/// The work behind a `Download`.
class Transfer {
public:
    Transfer(std::string address, std::size_t limit, float deadline)
        : address(std::move(address)), limit(limit), deadline(deadline) {}
    virtual ~Transfer() = default;
    Transfer(const Transfer&) = delete;

    /// Once a frame until it is done.
    virtual void advance(float realSeconds) = 0;

    const std::string address;
    bool done = false;
    std::string error;
    std::string bytes;

protected:
    void succeed(std::string answer);
    void fail(std::string_view reason);
    void failAsTooLong();

    const std::size_t limit;
    const float deadline; ///< Seconds from the start in which it must be done.
};
