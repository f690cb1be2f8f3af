#pragma once

#include <cstddef>
#include <cstdint>

/// Asks the processor to bring `size` bytes from `place` into its caches, and goes on at once. It
/// reads nothing, so any address will do, even that of memory given back since. A loop over things
/// scattered in memory waits for each in turn unless it asks for them a few steps ahead.
inline void prefetch(const void* place, std::size_t size = 1) {
    constexpr std::size_t line = 64; // Bytes of a cache line.
    // A point in each line of the bytes, and the last byte for the line that may be left; in whole
    // numbers, since no pointer may point beyond what it points into.
    const auto first = reinterpret_cast<std::uintptr_t>(place);
    for (std::size_t offset = 0; offset < size; offset += line)
        __builtin_prefetch(reinterpret_cast<const void*>(first + offset));
    if (size > 1 && size % line != 1) // Else it is the last point.
        __builtin_prefetch(reinterpret_cast<const void*>(first + size - 1));
}
