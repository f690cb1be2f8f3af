#include "engine/render/changed_regions.h"

#include "engine/render/fingerprint.h"

#include <algorithm>
#include <limits>

namespace {

/// Changes are painted again in at most this many rectangles, and in the whole picture when they
/// would cover more than this share of it.
constexpr std::size_t mostChangedAreas = 16;
constexpr float mostChangedShare = 0.6f;
/// Beyond these many changes, or these many once those that overlap are joined, joining them would
/// cost more than it saves: a scene that scrolls changes nearly everything.
constexpr std::size_t mostChanges = 200;
constexpr std::size_t mostChangesJoined = 64;

/// A rectangle on the screen, in pixels.
struct Box {
    Vec2 low, high;

    float area() const { return (high.x - low.x) * (high.y - low.y); }
    Box joined(const Box& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    /// What joining them adds to what painting both would paint: below 0 where they overlap.
    float growth(const Box& other) const { return joined(other).area() - area() - other.area(); }
};

/// Joins boxes while some two of them together cover no more than both apart, as a thing's place
/// in two pictures mostly does.
void joinOverlapping(std::vector<Box>& boxes) {
    for (bool joinedSome = true; std::exchange(joinedSome, false);)
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size();)
                if (boxes[a].growth(boxes[b]) <= 0) {
                    boxes[a] = boxes[a].joined(boxes[b]);
                    boxes[b] = boxes.back();
                    boxes.pop_back();
                    joinedSome = true;
                } else {
                    ++b;
                }
}

/// Joins the two boxes that grow least until no more than `most` are left.
void joinCheapest(std::vector<Box>& boxes, std::size_t most) {
    while (boxes.size() > most) {
        std::size_t bestA = 0, bestB = 1;
        float least = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                if (const float growth = boxes[a].growth(boxes[b]); growth < least)
                    least = growth, bestA = a, bestB = b;
        boxes[bestA] = boxes[bestA].joined(boxes[bestB]);
        boxes[bestB] = boxes.back();
        boxes.pop_back();
    }
}

} // namespace

void listRegions(std::span<const DrawPiece> pieces, std::vector<DrawRegion>& regions) {
    regions.clear();
    std::uint64_t below = 0;
    // Each mesh's pieces lie together, in the order of drawing.
    const DrawPiece* last = nullptr;
    for (const DrawPiece& piece : pieces) {
        const bool startsRegion = !last || last->mesh != piece.mesh || last->inLayer != piece.inLayer;
        last = &piece;
        if (!startsRegion || piece.inLayer)
            continue;
        // Which thing lies just below tells a change of order. How it looks does not matter here: where
        // it changes, its own regions are painted again, with whatever lies in front of it there.
        regions.push_back({Fingerprint::mix(piece.fingerprint, below), piece.batch.low, piece.batch.high});
        below = piece.owner != 0 ? piece.owner : piece.fingerprint;
    }
}

std::vector<glm::ivec4> CanvasRegions::changedAreas(glm::ivec2 size, Color background,
                                                    std::span<const DrawRegion> now) const {
    const std::vector whole{glm::ivec4(0, 0, size)};
    if (!holds || holds->background != background)
        return whole;
    // Whatever is in one picture and not in the other.
    std::vector<DrawRegion> regions(now.begin(), now.end()), changed;
    std::ranges::sort(regions, {}, &DrawRegion::fingerprint);
    const auto byFingerprint = [](const DrawRegion& a, const DrawRegion& b) {
        return a.fingerprint < b.fingerprint;
    };
    std::set_symmetric_difference(regions.begin(), regions.end(), holds->regions.begin(),
                                  holds->regions.end(), std::back_inserter(changed), byFingerprint);

    std::vector<Box> boxes;
    for (const DrawRegion& region : changed)
        if (glm::all(glm::lessThan(region.low, region.high)))
            boxes.push_back({region.low, region.high});
    if (boxes.size() > mostChanges)
        return whole;
    joinOverlapping(boxes);
    if (boxes.size() > mostChangesJoined)
        return whole;
    joinCheapest(boxes, mostChangedAreas);
    std::vector<glm::ivec4> areas; ///< Corner and size.
    float total = 0;
    for (const Box& box : boxes) {
        // Whole pixels, and one more around for what rounding may touch.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(box.low)) - 1, glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(box.high)) + 1, size);
        areas.emplace_back(from, to - from);
        total += Box{Vec2(from), Vec2(to)}.area();
    }
    return total > mostChangedShare * static_cast<float>(size.x * size.y) ? whole : areas;
}

void CanvasRegions::remember(Color background, std::span<const DrawRegion> regions) {
    Holds& held = holds.emplace();
    held.background = background;
    held.regions.assign(regions.begin(), regions.end());
    std::ranges::sort(held.regions, {}, &DrawRegion::fingerprint);
}
