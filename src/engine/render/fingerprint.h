#pragma once

#include "engine/base/math.h"
#include "engine/render/image.h"

#include <bit>
#include <cstdint>

/// One number for what a picture shows, so that two pictures are compared mesh by mesh without
/// looking at their vertices again. Equal things give equal numbers; different ones, all but surely,
/// different numbers. They hold only within one run: a texture is known by where it lies in memory.
namespace Fingerprint {

constexpr std::uint64_t start = 0xcbf29ce484222325ull;

inline std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001b3ull + (hash >> 29);
}

inline std::uint64_t mix(std::uint64_t hash, Vec2 point) {
    return mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 |
                         std::bit_cast<std::uint32_t>(point.y));
}

/// The first half of a mesh's: the texture that it is read from and its vertices' coordinates there,
/// which a quad keeps from one picture to the next while they stay the same.
template <class Uvs>
std::uint64_t ofPicture(const void* texture, const Uvs& uvs) {
    std::uint64_t hash = mix(start, std::bit_cast<std::uintptr_t>(texture));
    for (const Vec2& uv : uvs)
        hash = mix(hash, uv);
    return hash;
}

/// Of all that a mesh shows, from `ofPicture`: the texture's revision, how it is filled, and its
/// vertices' places on the screen, in the order of the coordinates given there. What cutting the
/// mesh to its shape makes of it follows from these, so its cut is not counted.
template <class Positions>
std::uint64_t ofMesh(std::uint64_t picture, std::uint64_t revision, float cutoff, Pixel tint,
                     const Positions& positions) {
    std::uint64_t hash = mix(mix(picture, revision), std::bit_cast<std::uint32_t>(cutoff));
    hash = mix(hash, std::bit_cast<std::uint32_t>(tint));
    for (const Vec2& position : positions)
        hash = mix(hash, position);
    return hash;
}

} // namespace Fingerprint
