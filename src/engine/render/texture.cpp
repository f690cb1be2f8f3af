/*
 * Makes textures from files, images or masks and gives out their pixels. Loading reads a file's
 * header for the size; each `image()` call then decodes the file again, until `update` replaces it
 * with pixels held in memory. Changed pixels and cleared patches take a new revision number.
 */
#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/base/resets.h"

#include <fstream>
#include <map>

namespace {

// Counts from 1 across all textures, so no two share a number.
std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

/// By file.
std::map<std::filesystem::path, Asset<Texture>> loaded;
const Resets::Entry forgetTextures(Resets::Stage::engine, [] { loaded.clear(); });

std::optional<Image::Size> peekSize(const std::filesystem::path& file) {
    std::string header(Image::pngHeaderLength, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    return Image::pngSize(header);
}

} // namespace

Texture::Texture(std::string name, Image::Size size)
    : ownName(std::move(name)), extent(size), ownRevision(nextRevision()) {}

Asset<Texture> Texture::load(std::string_view name) {
    const auto file = Resources::find(Resources::Kind::texture, name);
    if (!file)
        return nullptr;
    // A damaged file leaves its null entry in the map, so later calls return null at once, without
    // peeking or logging again.
    const auto [entry, isNew] = loaded.try_emplace(*file);
    if (!isNew)
        return entry->second;
    if (const auto size = peekSize(*file)) {
        entry->second.reset(new Texture(file->stem().string(), *size));
        entry->second->file = *file;
        if (const auto frames = std::filesystem::path(*file).replace_extension(".frames"); exists(frames))
            entry->second->frameFile.emplace(frames);
    } else {
        Log::error("{}: the picture is damaged", file->string());
    }
    return entry->second;
}

Asset<Texture> Texture::fromImage(Image image, std::string name) {
    const Asset<Texture> texture(new Texture(std::move(name), {}));
    texture->update(std::move(image));
    return texture;
}

Asset<Texture> Texture::fromMask(Mask mask, std::string name) {
    const Asset<Texture> texture(new Texture(std::move(name), {mask.width(), mask.height()}));
    texture->kept = std::move(mask);
    return texture;
}

Asset<Texture> Texture::blank(Image::Size size) {
    return Asset<Texture>(new Texture("", size));
}

void Texture::clearPatches() {
    patchList.clear();
    ownRevision = nextRevision();
}

Asset<Texture> Texture::decode(std::string_view bytes, std::string name) {
    auto image = Image::decode(bytes);
    return image ? fromImage(std::move(*image), std::move(name)) : nullptr;
}

Image Texture::image() const {
    if (const Mask* alphas = mask())
        return alphas->image();
    if (file.empty())
        return std::get<Image>(kept);
    if (auto decoded = Image::decode(Resources::readFile(file).value_or("")))
        return std::move(*decoded);
    Log::error("{}: the picture is damaged", file.string());
    return Image(width(), height());
}

Mask& Texture::editMask() {
    // Taken before the caller writes: a reference kept for later edits brings no new number, so
    // call this again for each round of changes.
    ownRevision = nextRevision();
    // Throws for a texture that holds no mask, including one that `update` has since given an
    // image.
    return std::get<Mask>(kept);
}

void Texture::update(Image image) {
    extent = {image.width(), image.height()};
    kept = std::move(image);
    // With a path left here, `image()` would go on decoding the old file.
    file.clear();
    ownRevision = nextRevision();
}
