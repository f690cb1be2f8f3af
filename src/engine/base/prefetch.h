#pragma once

#include <cstddef>
#include <cstdint>

/// Asks the processor to bring `size` bytes from `place` into its caches, and goes on at once. It
/// reads nothing, so any address will do, even that of memory given back since. A loop over things
/// scattered in memory waits for each in turn unless it asks for them a few steps ahead.
inline void prefetch(const void* place, std::size_t size = 1) {
    constexpr std::uintptr_t line = 64; // Bytes of a cache line.
    const auto first = reinterpret_cast<std::uintptr_t>(place) & ~(line - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(place) + size;
    for (std::uintptr_t at = first; at < end; at += line)
        __builtin_prefetch(reinterpret_cast<const void*>(at));
}
