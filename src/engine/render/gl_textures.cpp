#include "engine/render/gl_textures.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

/// A texture counts as drawn lately for this many pictures: two seconds of play.
constexpr int picturesKept = 120;
constexpr int texturesOfANewScene = 4;
/// Coarser levels would mix the neighbouring frames of an atlas.
constexpr int coarsestMipmap = 4;
constexpr int pageLevels = std::bit_width(unsigned{Texture::patchGrid});

/// Filtering then never lets the colour of a transparent pixel seep into an edge.
void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a == 255)
            continue;
        if (pixel.a == 0) { // Most of a sprite's frame, and of the font's sheet.
            pixel = {};
            continue;
        }
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void setSampling(int coarsestLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsestLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    coarsestLevel > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

/// The mean of four pixels, each channel rounded half up: two channels at a time, in the 16 bits
/// that each has in a mask, where four sums of a byte cannot overflow.
std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t everyOther = 0x00ff00ff, rounding = 0x00020002;
    const auto half = [&](int shift) {
        const auto lanes = [&](std::uint32_t pixel) { return (pixel >> shift) & everyOther; };
        return ((lanes(a) + lanes(b) + lanes(c) + lanes(d) + rounding) >> 2 & everyOther) << shift;
    };
    return half(0) | half(8);
}

/// The mean of each two by two pixels, at the given size: half, rounded either way. An odd last row
/// or column counts twice when rounding up, and is left out when rounding down.
Image halved(const Image& image, Image::Size size) {
    Image half(size.width, size.height);
    const auto row = [&image](int y) {
        return &image.pixels()[std::min(y, image.height() - 1) * image.width()];
    };
    const auto word = [](const Pixel& pixel) { return std::bit_cast<std::uint32_t>(pixel); };
    // Whole pairs first, so that only an odd last column needs to be clamped.
    const int pairs = std::min(half.width(), image.width() / 2);
    for (int y = 0; y < half.height(); ++y) {
        const Pixel *upper = row(2 * y), *lower = row(2 * y + 1);
        Pixel* out = &half.at(0, y);
        for (int x = 0; x < pairs; ++x, upper += 2, lower += 2)
            out[x] =
                std::bit_cast<Pixel>(mean(word(upper[0]), word(upper[1]), word(lower[0]), word(lower[1])));
        if (pairs < half.width())
            out[pairs] =
                std::bit_cast<Pixel>(mean(word(upper[0]), word(upper[0]), word(lower[0]), word(lower[0])));
    }
    return half;
}

void allocatePage(const Texture& page) {
    glTexStorage2D(GL_TEXTURE_2D, pageLevels, GL_RGBA8, page.width(), page.height());
    setSampling(pageLevels - 1);
}

/// Half as large, rounded up, so that a patch keeps covering its cells of the page.
Image halvedUp(const Image& image) {
    return halved(image, {(image.width() + 1) / 2, (image.height() + 1) / 2});
}

/// The sizes of GL's own mipmaps: half, rounded down, and never less than a pixel.
Image halvedDown(const Image& image) {
    return halved(image, {std::max(image.width() / 2, 1), std::max(image.height() / 2, 1)});
}

/// The mipmaps are made here: GL's own way takes a software driver longer than all the rest of the
/// first picture, since it compiles shaders for it.
void upload(Image image, bool withMipmaps) {
    premultiply(image);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels().data());
        if (!withMipmaps || level == coarsestMipmap || std::max(image.width(), image.height()) <= 1 ||
            image.pixels().empty())
            break;
        image = halvedDown(image);
    }
    setSampling(withMipmaps ? coarsestMipmap : 0);
}

/// With mipmaps of its own: to have GL remake those of the whole page would stall the game.
void uploadPatch(const Texture::Patch& patch) {
    Image image = patch.source->read(*patch.frame);
    premultiply(image);
    for (int level = 0; level < pageLevels; ++level) {
        if (level > 0)
            image = halvedUp(image);
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.corner.x >> level, patch.corner.y >> level, image.width(),
                        image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    }
}

} // namespace

template <class Condition>
void GlTextures::releaseIf(Condition condition) {
    std::erase_if(resident, [&](const auto& entry) {
        const bool release = condition(entry.second);
        if (release)
            glDeleteTextures(1, &entry.second.glName);
        return release;
    });
}

void GlTextures::beginPicture(std::span<const DrawList::Batch> batches) {
    ++picture;
    releaseIf([](const Resident& texture) { return texture.source.expired(); });
    int newcomers = 0;
    for (const DrawList::Batch& batch : batches) {
        const auto copy = resident.find(batch.texture ? batch.texture : white.get());
        if (copy == resident.end())
            ++newcomers;
        else
            copy->second.lastPicture = picture;
    }
    // The scene has changed: the old one's memory serves the new one, instead of adding to it.
    if (newcomers >= texturesOfANewScene)
        releaseIf([this](const Resident& texture) { return texture.lastPicture != picture; });
}

void GlTextures::bind(const Texture* texture) {
    const Texture& source = texture ? *texture : *white;
    const auto [entry, isNew] = resident.try_emplace(&source);
    Resident& copy = entry->second;
    if (isNew) {
        copy.source = source.weak_from_this();
        glGenTextures(1, &copy.glName);
    }
    glBindTexture(GL_TEXTURE_2D, copy.glName);
    if (!source.patches().empty()) {
        if (isNew)
            allocatePage(source);
        if (copy.revision != source.revision())
            copy.patchCount = 0;
        while (copy.patchCount < source.patches().size())
            uploadPatch(source.patches()[copy.patchCount++]);
    } else if (copy.revision != source.revision()) {
        upload(source.image(), source.hasMipmaps);
    }
    copy.revision = source.revision();
    copy.lastPicture = picture;
}

void GlTextures::releaseUnused() {
    releaseIf([this](const Resident& texture) { return picture - texture.lastPicture >= picturesKept; });
}
