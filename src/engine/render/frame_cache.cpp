#include "engine/render/frame_cache.h"

namespace {

constexpr int pageSide = 2048;
/// A larger frame, such as a backdrop, gets a page of its own, which is freed when it is not drawn.
constexpr int largestSharedArea = 512 * 512;
constexpr int picturesBetweenTidying = 120;

int roundedUp(int pixels) {
    return (pixels + Texture::patchGrid - 1) / Texture::patchGrid * Texture::patchGrid;
}

/// From the texture coordinates of the atlas to those of the page; both count y from the bottom.
FrameCache::Place mapping(const Texture& atlas, const FrameFile::Entry& frame, const Texture& page,
                          glm::ivec2 corner) {
    const Vec2 shift(corner.x - frame.x, (page.height() - corner.y) - (atlas.height() - frame.y));
    return {&page, atlas.size() / page.size(), shift / page.size()};
}

} // namespace

void FrameCache::beginPicture() {
    // Frames of earlier scenes have filled a page, and what is drawn now would fit one again.
    const bool untidy = sharedPages.size() > 1 && sharedAreaDrawn < pageSide * pageSide / 2;
    if (untidy && picture - lastTidied >= picturesBetweenTidying) {
        std::erase_if(tenants, [](const auto& entry) { return entry.second.sharedArea > 0; });
        sharedPages.clear();
        lastTidied = picture;
    }
    ++picture;
    sharedAreaDrawn = 0;
}

FrameCache::Place FrameCache::place(const Texture& texture, std::span<const Vec2> uvs) {
    if (!texture.frames())
        return {&texture};
    Vec2 low = uvs.front(), high = low;
    for (const Vec2& uv : uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    const auto* frame = texture.frames()->frameAround(Vec2(low.x, 1 - high.y) * texture.size(),
                                                      Vec2(high.x, 1 - low.y) * texture.size());
    if (!frame)
        return {&texture};

    Tenant& tenant = tenants[frame];
    if (!tenant.page)
        tenant = admit(texture, *frame);
    if (std::exchange(tenant.lastPicture, picture) != picture)
        sharedAreaDrawn += tenant.sharedArea;
    return tenant.place;
}

FrameCache::Tenant FrameCache::admit(const Texture& atlas, const FrameFile::Entry& frame) {
    const glm::ivec2 size(roundedUp(frame.width), roundedUp(frame.height));
    const bool shares = size.x * size.y <= largestSharedArea && std::max(size.x, size.y) <= pageSide;
    const auto [page, corner] =
        shares ? findSharedSpot(size) : std::pair(Texture::blank({size.x, size.y}), glm::ivec2(0));
    page->addPatch({atlas.frames(), &frame, corner});
    return {page, mapping(atlas, frame, *page, corner), shares ? size.x * size.y : 0};
}

std::pair<Asset<Texture>, glm::ivec2> FrameCache::findSharedSpot(glm::ivec2 size) {
    for (SharedPage& page : sharedPages)
        if (const auto corner = page.reserve(size))
            return {page.texture, *corner};
    SharedPage& fresh = sharedPages.emplace_back(SharedPage{Texture::blank({pageSide, pageSide}), {}});
    return {fresh.texture, *fresh.reserve(size)};
}

std::optional<glm::ivec2> FrameCache::SharedPage::reserve(glm::ivec2 size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves)
        if (shelf.height >= size.y && shelf.usedWidth + size.x <= pageSide &&
            (!lowest || shelf.height < lowest->height))
            lowest = &shelf;

    const int freeFrom = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const bool wasteful = !lowest || lowest->height > size.y * 3 / 2;
    if (wasteful && freeFrom + size.y <= pageSide)
        lowest = &shelves.emplace_back(Shelf{freeFrom, size.y, 0});
    if (!lowest)
        return {};
    return glm::ivec2(std::exchange(lowest->usedWidth, lowest->usedWidth + size.x), lowest->y);
}
