#pragma once

#include "engine/render/texture.h"

#include <unordered_map>

/// Gathers the frames that are really drawn, from whatever atlas, on pages of its own. A level thus
/// loads and keeps only the pictures that it shows, and draws most of them in one call.
/// This class only plans the pages; their pixels are read when a page is painted.
class FrameCache {
public:
    /// Where a mesh finds its picture: its texture coordinates become `uv * scale + offset`.
    struct Place {
        const Texture* texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };

    /// Places stay valid until this is called again.
    void beginPicture();
    /// A mesh that does not lie within one frame of an atlas is left with its own texture.
    Place place(const Texture& texture, std::span<const Vec2> uvs);

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    struct SharedPage {
        Asset<Texture> texture;
        std::vector<Shelf> shelves;

        /// The top left corner of a free spot of that size, which is then taken.
        std::optional<glm::ivec2> reserve(glm::ivec2 size);
    };

    struct Tenant {
        Asset<Texture> page;
        Place place;
        int sharedArea = 0; ///< Pixels taken on a shared page; 0 on a page of its own.
        int lastPicture = 0;
    };

    Tenant admit(const Texture& atlas, const FrameFile::Entry& frame);
    std::pair<Asset<Texture>, glm::ivec2> findSharedSpot(glm::ivec2 size);

    std::unordered_map<const FrameFile::Entry*, Tenant> tenants;
    std::vector<SharedPage> sharedPages;
    int picture = 0;
    int lastTidied = 0;
    int sharedAreaDrawn = 0; ///< In the present picture.
};
