#pragma once

#include "engine/base/math.h"
#include "engine/render/image.h"

#include <array>
#include <filesystem>

/// The frames of an atlas, each compressed by itself, so that showing one button does not cost the
/// decoding of all. The baker writes one beside each texture: a count, that many `Entry`s, and then
/// the frames' pixels as Zstandard blocks.
class FrameFile {
public:
    struct Entry {
        std::int32_t x, y, width, height; ///< Pixels of the atlas from its top left, gutter included.
        std::uint32_t offset, byteCount;  ///< In the file.
    };

    /// Has no frames when the file is missing or damaged.
    explicit FrameFile(std::filesystem::path file);

    /// The frame that holds the whole of an area, given by its corners in pixels; null for none.
    const Entry* frameAround(Vec2 low, Vec2 high) const;
    /// Damaged pixels are logged and read as transparent.
    Image read(const Entry& frame) const;

private:
    std::filesystem::path file;
    std::vector<Entry> entries;
    /// Which frame was last found for a corner, by its hash: every sprite asks in every picture.
    mutable std::array<std::uint16_t, 256> guesses{};
};
