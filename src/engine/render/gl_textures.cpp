#include "engine/render/gl_textures.h"

#include <GLES3/gl3.h>

namespace {

/// A texture counts as drawn lately for this many pictures: two seconds of play.
constexpr int picturesKept = 120;
/// Coarser levels would mix the neighbouring frames of an atlas.
constexpr int coarsestMipmap = 4;

/// Filtering then never lets the colour of a transparent pixel seep into an edge.
void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a == 255)
            continue;
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void upload(Image image, bool withMipmaps) {
    premultiply(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (withMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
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

void GlTextures::beginPicture() {
    ++picture;
    releaseIf([](const Resident& texture) { return texture.source.expired(); });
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
    // A texture that changes is a film, for which mipmaps cost more than they give.
    if (copy.revision != source.revision())
        upload(source.image(), isNew);
    copy.revision = source.revision();
    copy.lastPicture = picture;
}

void GlTextures::releaseUnused() {
    releaseIf([this](const Resident& texture) { return picture - texture.lastPicture >= picturesKept; });
}
