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

/// The mean of each two by two pixels, at the given size: half, rounded either way. An odd last row
/// or column counts twice when rounding up, and is left out when rounding down.
Image halved(const Image& image, Image::Size size) {
    Image half(size.width, size.height);
    // By the byte, since this runs for every patch that is uploaded.
    static_assert(sizeof(Pixel) == 4);
    const auto row = [&image](int y) {
        return reinterpret_cast<const std::uint8_t*>(
            &image.pixels()[std::min(y, image.height() - 1) * image.width()]);
    };
    auto* out = reinterpret_cast<std::uint8_t*>(half.pixels().data());
    for (int y = 0; y < half.height(); ++y) {
        const std::uint8_t *upper = row(2 * y), *lower = row(2 * y + 1);
        for (int x = 0; x < half.width(); ++x, out += sizeof(Pixel)) {
            const int left = 2 * x * 4, right = std::min(2 * x + 1, image.width() - 1) * 4;
            for (int channel = 0; channel < 4; ++channel)
                out[channel] =
                    static_cast<std::uint8_t>((upper[left + channel] + upper[right + channel] +
                                               lower[left + channel] + lower[right + channel] + 2) /
                                              4);
        }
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
        if (!withMipmaps || level == coarsestMipmap || (image.width() == 1 && image.height() == 1))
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
