#pragma once

#include "engine/render/texture.h"

#include <unordered_map>

/// Gathers the frames that are really drawn, from whatever atlas, on one shared page; only large
/// ones get a page each. A level thus loads and keeps just the pictures that it shows, and draws
/// most of them in one call. This class plans the pages; their pixels are read when they are painted.
class FrameCache {
public:
    /// Where a mesh finds its picture: its texture coordinates become `uv * scale + offset`.
    struct Place {
        const Texture* texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
        /// Of the frame, where it is known, in pixels of the atlas.
        const FrameFile::Shape* shape = nullptr;
        /// The picture in which the frame was last drawn, or null for a texture of its own.
        int* lastDrawn = nullptr;
    };

    /// The one that all draw lists share.
    static FrameCache& get() {
        static FrameCache cache;
        return cache;
    }

    void beginPicture() { ++picture; }
    /// A mesh that does not lie within one frame of an atlas is left with its own texture.
    Place place(const Texture& texture, std::span<const Vec2> uvs);
    /// Tells that a place given earlier, while `layout` stays the same, is drawn in this picture too.
    void drawAgain(const Place& place) {
        if (place.lastDrawn)
            *place.lastDrawn = picture;
    }
    /// Changes whenever the places given so far become void.
    int layout() const { return layoutCount; }
    /// Once the shared page has overflowed, packs it anew with the frames of the present picture
    /// alone, and enlarges it if they need that. True if so: the places given so far are void.
    bool tidy();

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    struct Tenant {
        const Texture* atlas = nullptr;
        Asset<Texture> page;
        Place place;
        int lastPicture = 0;
    };

    Tenant admit(const Texture& atlas, const FrameFile::Entry& frame);
    /// The top left corner of a free spot on the shared page, which is then taken.
    std::optional<glm::ivec2> reserve(glm::ivec2 size);
    void emptySharedPage(int areaToHold);

    std::unordered_map<const FrameFile::Entry*, Tenant> tenants;
    Asset<Texture> sharedPage = Texture::blank({2048, 1024});
    std::vector<Shelf> shelves;
    bool overflowed = false;
    int picture = 0;
    int layoutCount = 0;
    int nextTidying = 0; ///< Not before this picture, lest a scene that never fits be repacked in each.
};
