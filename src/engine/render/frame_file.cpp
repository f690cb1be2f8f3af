#include "engine/render/frame_file.h"

#include "engine/base/log.h"

#include <zstd.h>

#include <fstream>

namespace {

constexpr std::uint32_t mostFrames = 0xffff;

bool holds(const FrameFile::Entry& frame, Vec2 low, Vec2 high) {
    const Vec2 corner(frame.x, frame.y);
    return glm::all(glm::greaterThanEqual(low, corner)) &&
           glm::all(glm::lessThanEqual(high, corner + Vec2(frame.width, frame.height)));
}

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
    std::uint32_t count = 0;
    if (!readInto(in, std::span(&count, 1)) || count > mostFrames)
        return;
    entries.resize(count);
    if (!readInto(in, std::span(entries)) || !std::ranges::all_of(entries, isPlausible))
        entries.clear();
}

const FrameFile::Entry* FrameFile::frameAround(Vec2 low, Vec2 high) const {
    if (entries.empty())
        return nullptr;
    std::uint16_t& guess =
        guesses[static_cast<std::size_t>(std::lrint(low.x * 31 + low.y * 7)) % guesses.size()];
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
    if (readInto(in, std::span(block)) && ZSTD_decompress(pixels.data(), pixels.size_bytes(), block.data(),
                                                          block.size()) == pixels.size_bytes())
        return image;
    Log::error("{}: the picture is damaged", file.string());
    return Image(frame.width, frame.height);
}
