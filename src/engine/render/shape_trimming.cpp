#include "engine/render/shape_trimming.h"

#include <ranges>

namespace {

/// The polygon's bounds, when its corners are those of an upright rectangle.
std::optional<Rect> uprightBounds(const Polygon& polygon) {
    Vec2 low = polygon[0], high = polygon[0];
    for (const Vec2& point : polygon) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const auto isCorner = [&](Vec2 p) {
        return (p.x == low.x || p.x == high.x) && (p.y == low.y || p.y == high.y);
    };
    if (!std::ranges::all_of(polygon, isCorner))
        return {};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Of the area within the bounds, none for nothing.
std::optional<Rect> overlap(const Rect& area, const Rect& bounds) {
    const float left = std::max(area.x, bounds.x), top = std::max(area.y, bounds.y);
    const float right = std::min(area.x + area.width, bounds.x + bounds.width),
                bottom = std::min(area.y + area.height, bounds.y + bounds.height);
    if (left >= right || top >= bottom)
        return {};
    return Rect{left, top, right - left, bottom - top};
}

/// How far, in pixels of the atlas, the blended parts of a column reach into a solid area that
/// parts them where its side lies within the picture, so that no pixel between the two is left out;
/// the depth test hides what they overlap.
constexpr float solidOverlap = 1;
/// What a pixel of a triangle's side costs the painting, in pixels that the depth test hides: along
/// a side each block of pixels is shaded for the triangles on both. A column is parted only where
/// what it leaves out is worth the further sides.
constexpr float sideCost = 8;

/// The parts of a frame's columns that are drawn blended, as columns of their own side by side, each
/// of its parts from the top. A column of the frame comes as its runs of rows, which follow each
/// other. Where a solid area, which is drawn opaque, spans a column, the column leaves out what the
/// area hides, keeping a column at either side for what the area does not span. `firstPart` gives
/// where each column's parts begin, and where the last ends.
///
/// Only a picture that stays upright on the screen is parted so: there a side of one part and that
/// of another at the same place in the atlas fall on the same pixels. Turned, the corners of parts
/// that lie along the picture's edge fall a rounding off its line, which may change a pixel of its
/// outline, so each column is drawn whole.
void splitCovers(std::span<const Rect> covers, std::span<const Rect> solids, const Rect& bounds, bool upright,
                 std::vector<Rect>& parts, std::vector<std::uint32_t>& firstPart) {
    parts.clear();
    firstPart.clear();
    for (std::size_t first = 0, end = 0; first < covers.size(); first = end) {
        const Rect& top = covers[first];
        while (end < covers.size() && covers[end].x == top.x && covers[end].width == top.width)
            ++end;
        const Rect column{top.x, top.y, top.width, covers[end - 1].y + covers[end - 1].height - top.y};
        const std::span runs = upright ? covers.subspan(first, end - first) : std::span(&column, 1);
        const float columnRight = column.x + column.width, columnBottom = column.y + column.height;
        // Its runs between two sides, less the rows between two others.
        const auto addColumn = [&](float left, float right, float cutTop, float cutBottom) {
            firstPart.push_back(static_cast<std::uint32_t>(parts.size()));
            for (const Rect& run : runs) {
                const float runBottom = run.y + run.height;
                if (run.y < cutTop)
                    parts.push_back({left, run.y, right - left, std::min(runBottom, cutTop) - run.y});
                if (runBottom > cutBottom) {
                    const float partTop = std::max(run.y, cutBottom);
                    parts.push_back({left, partTop, right - left, runBottom - partTop});
                }
            }
        };
        const std::optional<Rect> shown = overlap(column, bounds);
        // What of the column the best solid area leaves out, by its raw sides.
        float left = 0, right = 0, cutTop = 0, cutBottom = 0, best = 0;
        for (const Rect& solid : upright ? solids : std::span<const Rect>()) {
            const std::optional<Rect> drawn = overlap(solid, bounds);
            if (!shown || !drawn)
                continue;
            // Where the area's side lies on the shown column's, it falls on the same pixels.
            const auto inner = [](float side, float shownSide, float rawSide, float inward) {
                return inward * (side - shownSide) <= 0 ? rawSide : side + inward * solidOverlap;
            };
            const float l = inner(drawn->x, shown->x, column.x, 1);
            const float r = inner(drawn->x + drawn->width, shown->x + shown->width, columnRight, -1);
            const float t = inner(drawn->y, shown->y, column.y, 1);
            const float b = inner(drawn->y + drawn->height, shown->y + shown->height, columnBottom, -1);
            const float width = std::min(r, shown->x + shown->width) - std::max(l, shown->x);
            float height = 0;
            for (const Rect& run : runs)
                height += std::max(0.0f, std::min({b, run.y + run.height, shown->y + shown->height}) -
                                             std::max({t, run.y, shown->y}));
            // The sides that part the column's runs, and one of the whole height for each column left
            // at its side.
            const float sides = 2 * width * static_cast<float>(runs.size()) +
                                shown->height * static_cast<float>((l > column.x) + (r < columnRight));
            const float saving = width * height - sideCost * sides;
            if (width > 0 && height > 0 && saving > best)
                left = l, right = r, cutTop = t, cutBottom = b, best = saving;
        }
        const float none = std::numeric_limits<float>::max();
        if (best <= 0) {
            addColumn(column.x, columnRight, none, none);
            continue;
        }
        if (left > column.x)
            addColumn(column.x, left, none, none);
        addColumn(left, right, cutTop, cutBottom);
        if (right < columnRight)
            addColumn(right, columnRight, none, none);
    }
    firstPart.push_back(static_cast<std::uint32_t>(parts.size()));
}

/// The part's corners, within the bounds, and on its sides those of the parts of the neighbouring
/// columns where they share a side, so that the two meet without a seam; clockwise from the top
/// left, in pixels from the top. Each list of neighbours runs from the top.
void outlineCover(const Rect& part, std::span<const Rect> leftNeighbours,
                  std::span<const Rect> rightNeighbours, const Rect& bounds, Polygon& outline) {
    outline.clear();
    const std::optional<Rect> cover = overlap(part, bounds);
    if (!cover)
        return;
    const float left = cover->x, right = cover->x + cover->width, top = cover->y,
                bottom = cover->y + cover->height;
    const auto addNeighbour = [&](const Rect& other, bool isRight, float x) {
        const std::optional<Rect> neighbour = overlap(other, bounds);
        const float sharedX = isRight ? part.x + part.width : part.x;
        const float neighbourX = isRight ? other.x : other.x + other.width;
        if (!neighbour || sharedX != neighbourX)
            return;
        float ends[] = {neighbour->y, neighbour->y + neighbour->height};
        if (!isRight)
            std::swap(ends[0], ends[1]);
        for (const float y : ends)
            if (y > top && y < bottom)
                outline.push_back({x, y});
    };
    outline.push_back({left, top});
    outline.push_back({right, top});
    for (const Rect& neighbour : rightNeighbours)
        addNeighbour(neighbour, true, right);
    outline.push_back({right, bottom});
    outline.push_back({left, bottom});
    for (const Rect& neighbour : std::ranges::reverse_view(leftNeighbours))
        addNeighbour(neighbour, false, left);
}

/// The indices, each moved by `offset`, in place of those that `to` held.
void copyMoved(std::span<const std::uint32_t> from, std::uint32_t offset, std::vector<std::uint32_t>& to) {
    to.resize(from.size());
    std::ranges::transform(from, to.begin(), [offset](std::uint32_t index) { return index + offset; });
}

} // namespace

void ShapeTrimmer::trimKept(std::unique_ptr<Cut>& kept, const UvMapping& mapping, const Texture& atlas,
                            const FrameFile::Shape& frameShape, std::vector<DrawVertex>& vertices,
                            std::uint32_t firstVertex, bool mayBeSolid, float solidInset) {
    const auto corners = std::span(vertices).subspan(firstVertex, 4);
    const Pixel tint = corners[0].tint;
    // The cut lies in the texture: of the quad's place it takes only whether the quad stands upright.
    const bool upright = mapping.axes[0][1] == 0 && mapping.axes[1][0] == 0;
    const bool sameCut =
        kept && kept->mayBeSolid == mayBeSolid && kept->solidInset == solidInset && kept->upright == upright;
    if (sameCut) {
        const bool samePlace =
            kept->tint == tint && std::ranges::equal(kept->corners, corners, {}, {}, &DrawVertex::position);
        vertices.resize(firstVertex);
        if (!samePlace) {
            // Moved, turned, scaled or tinted: the kept vertices are placed as cutting would place them.
            std::ranges::transform(corners, kept->corners.begin(), &DrawVertex::position);
            kept->tint = tint;
            for (DrawVertex& vertex : kept->vertices)
                vertex = {mapping(vertex.uv), DrawVertex::unsetDepth, vertex.uv, tint};
        }
        vertices.insert(vertices.end(), kept->vertices.begin(), kept->vertices.end());
        copyMoved(kept->shapeIndices, firstVertex, shapeIndexList);
        copyMoved(kept->solidIndices, firstVertex, solidIndexList);
        return;
    }
    if (!kept)
        kept = std::make_unique<Cut>();
    std::ranges::transform(corners, kept->corners.begin(), &DrawVertex::position);
    kept->tint = tint;
    kept->mayBeSolid = mayBeSolid;
    kept->solidInset = solidInset;
    kept->upright = upright;
    trim(mapping, atlas, frameShape, vertices, firstVertex, mayBeSolid, solidInset);
    kept->vertices.assign(vertices.begin() + firstVertex, vertices.end());
    // Unsigned numbers wrap around, so adding the negative takes it away.
    copyMoved(shapeIndexList, 0u - firstVertex, kept->shapeIndices);
    copyMoved(solidIndexList, 0u - firstVertex, kept->solidIndices);
}

void ShapeTrimmer::trim(const UvMapping& mapping, const Texture& atlas, const FrameFile::Shape& frameShape,
                        std::vector<DrawVertex>& vertices, std::uint32_t firstVertex, bool mayBeSolid,
                        float solidInset) {
    const auto corners = std::span(vertices).subspan(firstVertex);
    std::array<Vec2, 4> uvs;
    std::ranges::transform(corners, uvs.begin(), &DrawVertex::uv);
    const Pixel tint = corners[0].tint;
    const Vec2 size = atlas.size();
    // Shapes are in pixels of the atlas from its top left.
    const auto toPixels = [&](Vec2 uv) { return Vec2(uv.x, 1 - uv.y) * size; };
    const auto toUv = [&](Vec2 pixels) { return Vec2(pixels.x / size.x, 1 - pixels.y / size.y); };
    Polygon& quad = clipQuad;
    Polygon& polygon = clipped;
    Polygon& spare = clipSpare;
    quad.clear();
    for (const Vec2& uv : uvs)
        quad.push_back(toPixels(uv));
    vertices.resize(firstVertex);

    const auto addPolygon = [&](std::vector<std::uint32_t>& indices) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& point : polygon) {
            const Vec2 uv = toUv(point);
            vertices.push_back({mapping(uv), DrawVertex::unsetDepth, uv, tint});
        }
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    };
    const auto clipBy = [&](std::initializer_list<HalfPlane> planes) {
        polygon = quad;
        for (const HalfPlane& plane : planes)
            clip(polygon, plane, spare);
    };

    shapeIndexList.clear();
    solidIndexList.clear();
    solids.clear();
    if (mayBeSolid)
        for (const Rect& solid : frameShape.solids)
            if (solid.width > 2 * solidInset && solid.height > 2 * solidInset)
                solids.push_back({solid.x + solidInset, solid.y + solidInset, solid.width - 2 * solidInset,
                                  solid.height - 2 * solidInset});
    const auto within = [&](const Rect& area) {
        return std::ranges::all_of(quad, [&](Vec2 point) { return area.contains(point); });
    };
    // A piece of a solid area, such as a tile of a backdrop, needs no blended edge.
    if (std::ranges::any_of(solids, within)) {
        polygon = quad;
        return addPolygon(solidIndexList);
    }
    // Columns that leave out the empty parts of a large picture, or else its octagon.
    const std::optional<Rect> bounds = uprightBounds(quad);
    if (bounds && !frameShape.covers.empty()) {
        const bool upright = mapping.axes[0][1] == 0 && mapping.axes[1][0] == 0;
        splitCovers(frameShape.covers, solids, *bounds, upright, coverParts, firstCoverPart);
        const auto partsOf = [&](std::size_t column) {
            return std::span(coverParts)
                .subspan(firstCoverPart[column], firstCoverPart[column + 1] - firstCoverPart[column]);
        };
        const std::size_t columns = firstCoverPart.size() - 1;
        for (std::size_t i = 0, column = 0; i < coverParts.size(); ++i) {
            while (firstCoverPart[column + 1] <= i)
                ++column;
            outlineCover(coverParts[i], column > 0 ? partsOf(column - 1) : std::span<const Rect>(),
                         column + 1 < columns ? partsOf(column + 1) : std::span<const Rect>(), *bounds,
                         polygon);
            if (polygon.empty())
                continue;
            // A plain rectangle is two triangles; one that shares only pieces of its sides is fanned
            // from its middle, so that every such piece is a triangle's side. A triangle's sides cost
            // more painting than its inside.
            if (polygon.size() == 4) {
                addPolygon(shapeIndexList);
                continue;
            }
            Vec2 middle(0);
            for (const Vec2& point : polygon)
                middle += point / static_cast<float>(polygon.size());
            polygon.insert(polygon.begin(), middle);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const Vec2& point : polygon) {
                const Vec2 uv = toUv(point);
                vertices.push_back({mapping(uv), DrawVertex::unsetDepth, uv, tint});
            }
            const auto sides = static_cast<std::uint32_t>(polygon.size() - 1);
            for (std::uint32_t side = 0; side < sides; ++side)
                shapeIndexList.insert(shapeIndexList.end(),
                                      {first, first + 1 + side, first + 1 + (side + 1) % sides});
        }
    } else {
        clipBy({{-1, 0, -frameShape.left},
                {1, 0, frameShape.right},
                {0, -1, -frameShape.top},
                {0, 1, frameShape.bottom},
                {-1, -1, -frameShape.lowSum},
                {1, 1, frameShape.highSum},
                {-1, 1, -frameShape.lowDifference},
                {1, -1, frameShape.highDifference}});
        addPolygon(shapeIndexList);
    }
    for (const Rect& solid : solids) {
        if (!bounds) {
            clipBy({{-1, 0, -solid.x},
                    {1, 0, solid.x + solid.width},
                    {0, -1, -solid.y},
                    {0, 1, solid.y + solid.height}});
        } else if (const std::optional<Rect> part = overlap(solid, *bounds)) {
            // An upright rectangle is cut to another by its corners alone, taken in the order of
            // the quad's, so that the two are split into triangles alike.
            polygon.clear();
            for (const Vec2& corner : quad)
                polygon.push_back({corner.x == bounds->x ? part->x : part->x + part->width,
                                   corner.y == bounds->y ? part->y : part->y + part->height});
        } else {
            continue;
        }
        addPolygon(solidIndexList);
    }
}
