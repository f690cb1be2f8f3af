/*
 * Loads an atlas's table of frames and their shapes when constructed, and leaves the pixels in the
 * file until `read` opens it again to decode one frame. A header or table that fails its checks
 * leaves no frames at all, while a shape that cannot be read is merely left unknown. `shapes` and
 * `guesses` count in step with `entries`, so the three must change together.
 */
#include "engine/render/frame_file.h"

#include "engine/base/log.h"

#include <zstd.h>

#include <fstream>

namespace {

// Keeps each index within the 16 bits that `guesses` stores.
constexpr std::uint32_t mostFrames = 0xffff;
constexpr int versionShift = 24;
/// The octagon's eight sides and the count of solid areas, then four sides for each solid area and
/// each cover; all 16-bit.
constexpr std::uint32_t hullValues = 9, areaValues = 4;

bool holds(const FrameFile::Entry& frame, Vec2 low, Vec2 high) {
    const Vec2 corner(frame.x, frame.y);
    return glm::all(glm::greaterThanEqual(low, corner)) &&
           glm::all(glm::lessThanEqual(high, corner + Vec2(frame.width, frame.height)));
}

// `read` sizes its buffers by these numbers, so they are checked before it can use them.
bool isPlausible(const FrameFile::Entry& frame) {
    const auto isSide = [](int pixels) { return pixels > 0 && pixels <= Image::maxSide; };
    return isSide(frame.width) && isSide(frame.height) &&
           frame.byteCount <= ZSTD_compressBound(sizeof(Pixel) * frame.width * frame.height);
}

template <class T>
bool readInto(std::ifstream& in, std::span<T> values) {
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size_bytes())));
}

} // namespace

FrameFile::FrameFile(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream in(file, std::ios::binary);
    std::uint32_t header = 0;
    if (!readInto(in, std::span(&header, 1)) || header >> versionShift != version)
        return;
    // A header of 0x05000003 thus means version 5 and 3 frames.
    const std::uint32_t count = header & ((1u << versionShift) - 1);
    if (count > mostFrames)
        return;
    entries.resize(count);
    if (readInto(in, std::span(entries)) && std::ranges::all_of(entries, isPlausible))
        readShapes(in);
    else
        entries.clear();
}

void FrameFile::readShapes(std::ifstream& in) {
    shapes.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& frame = entries[i];
        const std::uint32_t valueCount = frame.shapeSize / sizeof(std::int16_t);
        // A size of 0 ends here, before the subtraction could wrap around. A size of 34 bytes
        // gives 17 values: the 9 fixed ones and two areas of 4.
        if (valueCount < hullValues || (valueCount - hullValues) % areaValues != 0)
            continue;
        std::vector<std::int16_t> values(valueCount);
        in.seekg(frame.shapeOffset);
        if (!readInto(in, std::span(values)))
            continue;
        // Read as unsigned, so that a count above 32767 does not turn negative.
        const std::uint32_t solidCount = static_cast<std::uint16_t>(values[hullValues - 1]);
        if (solidCount > (valueCount - hullValues) / areaValues)
            continue;
        const auto value = [&](std::size_t index) { return static_cast<float>(values[index]); };
        Shape& shape = shapes[i].emplace(
            Shape{value(0), value(1), value(2), value(3), value(4), value(5), value(6), value(7), {}, {}});
        // The file gives left, top, right and bottom, a `Rect` takes a corner and a size: 10, 20,
        // 50, 70 becomes 10, 20, 40, 50. With one solid area, the values from 9 are solid and
        // those from 13 on are covers.
        for (std::size_t v = hullValues; v < values.size(); v += areaValues)
            (v < hullValues + solidCount * areaValues ? shape.solids : shape.covers)
                .push_back({value(v), value(v + 1), value(v + 2) - value(v), value(v + 3) - value(v + 1)});
    }
}

// The index comes from the address, so `frame` must be an element of `entries` and not a copy.
const FrameFile::Shape* FrameFile::shapeOf(const Entry& frame) const {
    const auto index = static_cast<std::size_t>(&frame - entries.data());
    return index < shapes.size() && shapes[index] ? &*shapes[index] : nullptr;
}

const FrameFile::Entry* FrameFile::frameAround(Vec2 low, Vec2 high) const {
    if (entries.empty())
        return nullptr;
    std::uint16_t& guess =
        guesses[static_cast<std::size_t>(std::lrint(low.x * 31 + low.y * 7)) % guesses.size()];
    // The guess is tested like any other frame, so two corners that share a slot cost a search,
    // not a wrong answer.
    if (holds(entries[guess], low, high))
        return &entries[guess];
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& frame) { return holds(frame, low, high); });
    if (found == entries.end())
        return nullptr;
    guess = static_cast<std::uint16_t>(found - entries.begin());
    return &*found;
}

Image FrameFile::read(const Entry& frame) const {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> block(frame.byteCount);
    Image image(frame.width, frame.height);
    const auto pixels = image.pixels();
    in.seekg(frame.offset);
    // Zstandard reports errors as sizes that no picture has, so this one comparison catches them
    // along with blocks of the wrong length.
    if (readInto(in, std::span(block)) && ZSTD_decompress(pixels.data(), pixels.size_bytes(), block.data(),
                                                          block.size()) == pixels.size_bytes())
        return image;
    Log::error("{}: the picture is damaged", file.string());
    // A fresh image, since a decoding that failed may have filled part of the first.
    return Image(frame.width, frame.height);
}
