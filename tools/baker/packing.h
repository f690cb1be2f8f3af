#pragma once

#include <optional>
#include <vector>

namespace baker {

/// The longest side of a texture, in pixels, that every device takes.
constexpr int largestTexture = 4096;

/// Pixels around each frame that repeat its edge. They keep neighbours out of the first mipmaps, and
/// let tiles meet without a seam.
constexpr int gutter = 4;

/// Pixels, from the top left corner of the texture.
struct Slot {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Sets the position of every slot, with gutters between them, and returns the texture that holds them
/// in the least area; nothing when the largest texture is too small.
std::optional<Slot> pack(std::vector<Slot>& slots);

} // namespace baker
