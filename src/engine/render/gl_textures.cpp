#include "engine/render/gl_textures.h"

#include <GLES3/gl3.h>

#include <array>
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
/// that each has of a word, where four sums of a byte cannot overflow.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t everyOther = 0x00ff00ff, rounding = 0x00020002;
    const auto half = [&](int shift) {
        const auto lanes = [&](Pixel pixel) {
            return (std::bit_cast<std::uint32_t>(pixel) >> shift) & everyOther;
        };
        return ((lanes(a) + lanes(b) + lanes(c) + lanes(d) + rounding) >> 2 & everyOther) << shift;
    };
    return std::bit_cast<Pixel>(half(0) | half(8));
}

/// Rounded as each channel of a pixel is, so that a mask's mipmaps are the alphas of its image's.
std::uint8_t mean(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) >> 2);
}

/// The mean of each two by two pixels of an image or a mask, at the given size: half, rounded
/// either way. An odd last row or column counts twice when rounding up, and is left out when
/// rounding down.
template <class Picture>
Picture halved(const Picture& image, Image::Size size) {
    Picture half(size.width, size.height);
    const auto row = [&image](int y) {
        return &image.pixels()[std::min(y, image.height() - 1) * image.width()];
    };
    // Whole pairs first, so that only an odd last column needs to be clamped.
    const int pairs = std::min(half.width(), image.width() / 2);
    for (int y = 0; y < half.height(); ++y) {
        const auto *upper = row(2 * y), *lower = row(2 * y + 1);
        auto* out = &half.at(0, y);
        for (int x = 0; x < pairs; ++x, upper += 2, lower += 2)
            out[x] = mean(upper[0], upper[1], lower[0], lower[1]);
        if (pairs < half.width())
            out[pairs] = mean(upper[0], upper[0], lower[0], lower[0]);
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
template <class Picture>
Picture halvedDown(const Picture& image) {
    return halved(image, {std::max(image.width() / 2, 1), std::max(image.height() / 2, 1)});
}

/// The mipmaps are made here: GL's own way takes a software driver longer than all the rest of the
/// first picture, since it compiles shaders for it.
template <class Picture>
void uploadLevels(const Picture& finest, bool withMipmaps, GLenum storedAs, GLenum channels) {
    // Set first: a driver may make room for mipmaps by the sampling that it sees at the first upload.
    setSampling(withMipmaps ? coarsestMipmap : 0);
    const Picture* image = &finest;
    Picture smaller;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(storedAs), image->width(), image->height(), 0,
                     channels, GL_UNSIGNED_BYTE, image->pixels().data());
        if (!withMipmaps || level == coarsestMipmap || std::max(image->width(), image->height()) <= 1 ||
            image->pixels().empty())
            break;
        smaller = halvedDown(*image);
        image = &smaller;
    }
}

/// Which channel of the texture each channel that the shader reads comes from.
void readChannels(std::array<GLenum, 4> sources) {
    const std::array<GLenum, 4> targets{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                        GL_TEXTURE_SWIZZLE_A};
    for (std::size_t i = 0; i < targets.size(); ++i)
        glTexParameteri(GL_TEXTURE_2D, targets[i], static_cast<GLint>(sources[i]));
}

void upload(Image image, bool withMipmaps) {
    premultiply(image);
    uploadLevels(image, withMipmaps, GL_RGBA8, GL_RGBA);
    readChannels({GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}); // A texture that was a mask may be an image now.
}

/// In one channel, which the texture shows as white, premultiplied: the alpha in every channel.
void upload(const Mask& mask, bool withMipmaps) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // A row of a mask need not fill whole words.
    uploadLevels(mask, withMipmaps, GL_R8, GL_RED);
    readChannels({GL_RED, GL_RED, GL_RED, GL_RED});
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
        if (const Mask* mask = source.mask())
            upload(*mask, source.hasMipmaps);
        else
            upload(source.image(), source.hasMipmaps);
    }
    copy.revision = source.revision();
    copy.lastPicture = picture;
}

void GlTextures::releaseUnused() {
    releaseIf([this](const Resident& texture) { return picture - texture.lastPicture >= picturesKept; });
}
