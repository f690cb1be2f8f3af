#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

/// While this lives, the process can write nothing into the current folder, not even as the superuser.
class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        syscall(SYS_capget, &header, former.data());
        auto lowered = former;
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lowered.data());
        permissions(".", perms::owner_read | perms::owner_exec);
    }
    ~ReadOnlyFolder() {
        permissions(".", perms::owner_all);
        syscall(SYS_capset, &header, former.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;

private:
    using perms = std::filesystem::perms;

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> former{};
};
