#pragma once

#include "engine/base/math.h"
#include "engine/base/resources.h"
#include "engine/render/frame_file.h"
#include "engine/render/image.h"

#include <variant>

/// A picture that can be drawn. One from a file is decoded only when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The resource NAME.png, shared for the run; null when it is missing or no PNG file.
    static Asset<Texture> load(std::string_view name);
    static Asset<Texture> fromImage(Image image, std::string name = "");
    /// Kept and drawn in a quarter of the memory of the same picture as an image.
    static Asset<Texture> fromMask(Mask mask, std::string name = "");
    /// From the bytes of a PNG or JPEG file; null when they are damaged.
    static Asset<Texture> decode(std::string_view bytes, std::string name = "");

    const std::string& name() const { return ownName; }
    int width() const { return extent.width; }
    int height() const { return extent.height; }
    Vec2 size() const { return Vec2(extent.width, extent.height); }

    /// The pixels. A file that turns out damaged is logged and reads as transparent.
    Image image() const;
    /// Replaces the pixels, and the size with them; cheap enough for each frame of a film.
    void update(Image image);
    /// The pixels of a texture made from a mask, to change in place: cheaper than `update` when a
    /// few change in a large picture.
    Mask& editMask();
    /// Null for a texture that is no mask.
    const Mask* mask() const { return std::get_if<Mask>(&kept); }

    /// Off for a film, whose pictures change too often for mipmaps to pay.
    bool hasMipmaps = true;

    /// Changes with the pixels, and is never the same for two textures.
    std::uint64_t revision() const { return ownRevision; }

    // For the `FrameCache`, whose pages are blank textures with frames of atlases patched onto them.

    struct Patch {
        const FrameFile* source;
        const FrameFile::Entry* frame;
        glm::ivec2 corner; ///< Pixels from the top left; multiples of `patchGrid`.
    };
    /// Each patch has mipmaps of its own, down to this many times smaller.
    static constexpr int patchGrid = 4;

    /// Null for a texture that is no atlas.
    const FrameFile* frames() const { return frameFile ? &*frameFile : nullptr; }
    static Asset<Texture> blank(Image::Size size);
    void addPatch(Patch patch) { patchList.push_back(patch); }
    void clearPatches();
    const std::vector<Patch>& patches() const { return patchList; }

private:
    Texture(std::string name, Image::Size size);

    std::string ownName;
    Image::Size extent;
    std::uint64_t ownRevision;
    std::filesystem::path file; ///< Empty when the pixels are in `kept`.
    std::variant<Image, Mask> kept;
    std::optional<FrameFile> frameFile;
    std::vector<Patch> patchList;
};
