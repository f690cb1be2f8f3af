#pragma once

#include "engine/base/errands.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

/// While this lives, the process can write nothing into the current folder, not even as the superuser.
/// Capabilities belong to a thread, so the errands' thread gives up its own too.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        syscall(SYS_capget, &header, former.data());
        lowered = former;
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        onBothThreads(lowered);
        permissions(".", perms::owner_read | perms::owner_exec);
    }
    ~ReadOnlyFolder() {
        permissions(".", perms::owner_all);
        onBothThreads(former);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;

private:
    using perms = std::filesystem::perms;
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    void onBothThreads(Capabilities& capabilities) {
        Errands::send([&] { return syscall(SYS_capset, &header, capabilities.data()); }).take();
        syscall(SYS_capset, &header, capabilities.data());
    }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities former{};
    Capabilities lowered{};
};
