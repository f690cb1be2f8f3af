#pragma once

#include "engine/base/math.h"
#include "engine/render/image.h"

#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

/// The frames of an atlas, each compressed by itself, so that showing one button does not cost the
/// decoding of all. The baker writes one beside each texture: a count with the format's version in
/// its top byte, that many `Entry`s, and then each frame's pixels as a Zstandard block and its shape.
class FrameFile {
public:
    /// Raised whenever the layout or its meaning changes; a file of another version reads as having
    /// no frames.
    static constexpr std::uint32_t version = 5;

    struct Entry {
        std::int32_t x, y, width, height;     ///< Pixels of the atlas from its top left, gutter included.
        std::uint32_t offset, byteCount;      ///< In the file.
        std::uint32_t shapeOffset, shapeSize; ///< In the file; a size of 0 for no known shape.
    };

    /// Where a frame's picture lies, in pixels of the atlas from its top left, so that less than its
    /// whole rectangle need be drawn. The margins allow for filtering on mipmaps down to a quarter.
    struct Shape {
        static constexpr float solidMargin = 2, mipmappedInset = 6;
        /// The shape lies within an octagon: between `left` and `right`, `top` and `bottom`, and
        /// where x + y and x - y lie between these.
        float left, top, right, bottom, lowSum, highSum, lowDifference, highDifference;
        /// Areas where every pixel is opaque, as are those within `solidMargin` around it, which is
        /// as far as filtering reaches on the finest level. Drawn with mipmaps, an area loses
        /// `mipmappedInset` on every side.
        std::vector<Rect> solids;
        /// Columns from left to right, neighbours sharing an edge, outside which nothing is drawn
        /// even from mipmaps; none where they would be too many. A column may come in several runs
        /// of rows, one after the other from the top, which leave out the empty rows between.
        std::vector<Rect> covers;
    };

    /// Has no frames when the file is missing or damaged.
    explicit FrameFile(std::filesystem::path file);

    /// The frame that holds the whole of an area, given by its corners in pixels; null for none.
    const Entry* frameAround(Vec2 low, Vec2 high) const;
    /// Damaged pixels are logged and read as transparent.
    Image read(const Entry& frame) const;
    std::span<const Entry> all() const { return entries; }
    /// Null when the frame's shape is not known.
    const Shape* shapeOf(const Entry& frame) const;

private:
    void readShapes(std::ifstream& in);

    std::filesystem::path file;
    std::vector<Entry> entries;
    std::vector<std::optional<Shape>> shapes; ///< One for each entry.
    /// Which frame was last found for a corner, by its hash: every sprite asks in every picture.
    mutable std::array<std::uint16_t, 256> guesses{};
};
