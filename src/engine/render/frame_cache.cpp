#include "engine/render/frame_cache.h"

#include "engine/base/resets.h"

#include <tuple>

namespace {

constexpr int largestPageSide = 4096;
/// A larger frame, such as a backdrop, gets a page of its own, which is freed when it is not drawn.
constexpr int largestSharedArea = 512 * 512;
/// So does a tall one, such as a rope, whose shelf would waste most of the shared page.
constexpr int tallestShelf = 768;
constexpr int picturesBetweenTidying = 30;
/// Of a freshly packed page; the rest is lost between shelves or left for what comes later.
constexpr float mostFilling = 0.65f;

/// The pages' tenants are known by the frames of loaded atlases, which are forgotten too.
const Resets::Entry emptyTheCache(Resets::Stage::engine, [] { FrameCache::get() = FrameCache(); });

glm::ivec2 roomFor(const FrameFile::Entry& frame) {
    return (glm::ivec2(frame.width, frame.height) + (Texture::patchGrid - 1)) / Texture::patchGrid *
           Texture::patchGrid;
}

int areaOf(const FrameFile::Entry& frame) {
    return roomFor(frame).x * roomFor(frame).y;
}

bool isSmall(const FrameFile::Entry& frame) {
    return areaOf(frame) <= largestSharedArea && frame.height <= tallestShelf;
}

/// From the texture coordinates of the atlas to those of the page; both count y from the bottom.
FrameCache::Place mapping(const Texture& atlas, const FrameFile::Entry& frame, const Texture& page,
                          glm::ivec2 corner) {
    const Vec2 shift(corner.x - frame.x, (page.height() - corner.y) - (atlas.height() - frame.y));
    return {&page, atlas.size() / page.size(), shift / page.size(), atlas.frames()->shapeOf(frame)};
}

} // namespace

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
    tenant.lastPicture = picture;
    tenant.place.lastDrawn = &tenant.lastPicture;
    return tenant.place;
}

bool FrameCache::tidy() {
    if (!overflowed || picture < nextTidying)
        return false;
    overflowed = false;
    ++layoutCount;

    struct Drawn {
        const FrameFile::Entry* frame;
        const Texture* atlas;
        Vec2 spot; ///< Where it lay on the shared page.
    };
    std::vector<Drawn> drawn;
    int area = 0;
    for (const auto& [frame, tenant] : tenants) {
        if (isSmall(*frame) && tenant.lastPicture == picture) {
            drawn.push_back({frame, tenant.atlas, tenant.place.offset});
            area += areaOf(*frame);
        }
    }
    std::erase_if(tenants, [](const auto& entry) { return isSmall(*entry.first); });
    emptySharedPage(area);
    // Tallest first; frames of a height keep their order on the page rather than that of their
    // places in memory, which differs from build to build: where a frame lies on the page changes
    // what its edges take from their neighbours in the mipmaps, and the same play must give the
    // same pictures.
    std::ranges::sort(drawn, [](const Drawn& a, const Drawn& b) {
        return std::tuple(-a.frame->height, a.spot.y, a.spot.x) <
               std::tuple(-b.frame->height, b.spot.y, b.spot.x);
    });
    for (const Drawn& frame : drawn)
        tenants[frame.frame] = admit(*frame.atlas, *frame.frame);
    if (overflowed || area > mostFilling * sharedPage->width() * sharedPage->height())
        nextTidying = picture + picturesBetweenTidying;
    return true;
}

void FrameCache::emptySharedPage(int areaToHold) {
    Image::Size size{sharedPage->width(), sharedPage->height()};
    while (areaToHold > mostFilling * size.width * size.height && size.height < largestPageSide)
        (size.width > size.height ? size.height : size.width) *= 2;
    if (size.width == sharedPage->width() && size.height == sharedPage->height())
        sharedPage->clearPatches();
    else
        sharedPage = Texture::blank(size);
    shelves.clear();
}

FrameCache::Tenant FrameCache::admit(const Texture& atlas, const FrameFile::Entry& frame) {
    const glm::ivec2 room = roomFor(frame);
    const auto spot = isSmall(frame) ? reserve(room) : std::nullopt;
    overflowed |= isSmall(frame) && !spot;
    const Asset<Texture> page = spot ? sharedPage : Texture::blank({room.x, room.y});
    const glm::ivec2 corner = spot.value_or(glm::ivec2(0));
    page->addPatch({atlas.frames(), &frame, corner});
    return {&atlas, page, mapping(atlas, frame, *page, corner)};
}

std::optional<glm::ivec2> FrameCache::reserve(glm::ivec2 size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves)
        if (shelf.height >= size.y && shelf.usedWidth + size.x <= sharedPage->width() &&
            (!lowest || shelf.height < lowest->height))
            lowest = &shelf;

    const int freeFrom = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const bool wasteful = !lowest || lowest->height > size.y * 3 / 2;
    if (wasteful && freeFrom + size.y <= sharedPage->height() && size.x <= sharedPage->width())
        lowest = &shelves.emplace_back(Shelf{freeFrom, size.y, 0});
    if (!lowest)
        return {};
    return glm::ivec2(std::exchange(lowest->usedWidth, lowest->usedWidth + size.x), lowest->y);
}
