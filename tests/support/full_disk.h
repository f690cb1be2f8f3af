#pragma once

#include <sys/resource.h>

#include <csignal>

/// While this lives, every file that the process writes runs out of room after a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &former);
        const rlimit tiny{8, former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former); }
    FullDisk(const FullDisk&) = delete;

private:
    rlimit former{};
};
