#include "engine/render/draw_list.h"

#include "engine/render/frame_cache.h"

#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>

namespace {

/// Shares of the screen that a picture must cover for its shape, or for its solid areas, to be worth
/// the work and the triangles: smaller ones are drawn whole and blended.
constexpr float leastShareTrimmed = 0.005f, leastShareSolid = 0.1f;
/// A mesh joins the still layer once it has looked the same for this many pictures.
constexpr int stillPictures = 10;
/// The least painting, as a share of the screen, that a layer must save in each picture.
constexpr float leastShareSaved = 0.25f;

/// Up to this many texels a pixel, the painter's lean of half a level to the finer mipmap keeps
/// every pixel on the finest one, so that sampling without mipmaps gives the same colours.
constexpr float mostTexelsPerPixelSharp = 1.4f;

/// No level of a texture has a texel for each pixel.
constexpr std::int8_t noTexelLevel = DrawList::Batch::noTexelLevel;
/// The coarsest level of mipmaps whose texels may fall each on a pixel: pages have two.
constexpr int mostTexelLevel = 2;

/// How far, in pixels, the corners of a quad drawn at its texture's own size may lie from where
/// drawing each texel as exactly a pixel places them, so that sampling each pixel's nearest texel
/// gives what filtering would.
constexpr float mostScaleDrift = 1.0f / 64;

/// The opaque pieces are drawn front to back, so that what lies in front hides what lies behind
/// before it is painted, unless that would take more than this many draw calls in all: then those of
/// a texture are drawn together.
constexpr int mostDrawCallsFrontToBack = 25;

/// Whether a piece drawn like `next` may join the batch `last`, in one draw call. Mipmaps give every
/// piece its usual picture, so a draw call is not split for the sharper way, except among the opaque
/// ones, which may come in any order.
bool joinsBatch(const DrawList::Batch& last, const DrawList::Batch& next) {
    return last.texture == next.texture && last.cutoff == next.cutoff && last.opaque == next.opaque &&
           last.showsLayer == next.showsLayer &&
           (!next.opaque || (last.magnified == next.magnified && last.texelLevel == next.texelLevel));
}

Pixel premultiplied(Color color) {
    // Written so that a channel that is not a number comes out as 0.
    const auto share = [](float channel) { return channel > 0 ? std::min(channel, 1.0f) : 0; };
    const float alpha = share(color.a) * 255;
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(share(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

bool isWellFormed(const Mesh& mesh) {
    return mesh.uvs.size() == mesh.vertices.size() && mesh.triangles.size() % 3 == 0 &&
           std::ranges::max(mesh.triangles) < mesh.vertices.size();
}

constexpr std::uint16_t quadTriangles[] = {0, 1, 2, 0, 2, 3};

/// Four corners whose triangles are those of `Mesh::quad`.
bool isQuad(const Mesh& mesh) {
    return mesh.vertices.size() == 4 && std::ranges::equal(std::span(mesh.triangles), quadTriangles);
}

/// The texture's side of a quad's mapping, where its coordinates form a parallelogram.
std::optional<DrawList::UvAxes> uvAxesOf(std::span<const Vec2> uv) {
    const glm::mat2 axes(uv[1] - uv[0], uv[3] - uv[0]);
    if (glm::length(uv[0] + uv[2] - uv[1] - uv[3]) >= 1e-5f || std::abs(glm::determinant(axes)) < 1e-12f)
        return {};
    return DrawList::UvAxes{uv[0], glm::inverse(axes)};
}

/// Whether the corners, in pixels, are those of a parallelogram, within a hundredth of a pixel.
bool isParallelogram(const std::array<Vec2, 4>& corners) {
    const Vec2 gap = corners[0] + corners[2] - corners[1] - corners[3];
    return glm::dot(gap, gap) < 0.01f * 0.01f;
}

/// The screen's side: only for corners that form a parallelogram too.
std::optional<DrawList::Mapping> mappingOf(const std::array<Vec2, 4>& corners,
                                           const DrawList::UvAxes& uvAxes) {
    const Vec2 p0 = corners[0], p1 = corners[1], p3 = corners[3];
    if (!isParallelogram(corners))
        return {};
    return DrawList::Mapping{p0, uvAxes.corner, glm::mat2(p1 - p0, p3 - p0) * uvAxes.inverse};
}

/// Only for a parallelogram in both, whose triangles are those of `Mesh::quad`.
std::optional<DrawList::Mapping> mappingOf(std::span<const DrawList::Vertex> corners, const Mesh& mesh) {
    if (!isQuad(mesh))
        return {};
    const std::optional<DrawList::UvAxes> uvAxes = uvAxesOf(mesh.uvs);
    if (!uvAxes)
        return {};
    std::array<Vec2, 4> points;
    std::ranges::transform(corners, points.begin(), &DrawList::Vertex::position);
    return mappingOf(points, *uvAxes);
}

/// Whether `perTexel`, which maps a step of a texel across the texture and one up it to pixels, keeps
/// the texture's rows along the screen's: upright or mirrored, not turned.
bool isUpright(const glm::mat2& perTexel) {
    return std::abs(perTexel[0][1]) < 1e-3f && std::abs(perTexel[1][0]) < 1e-3f;
}

/// Drawn at its texture's own size or larger, where mipmaps would change nothing: `perTexel` maps
/// a step of a texel across the texture and one up it to their steps on the screen, in pixels.
bool isMagnified(const glm::mat2& perTexel) {
    // The smaller singular value, squared: how much the mapping shrinks a texel at most. A pixel then
    // spans at most its inverse's root in texels.
    const float squares = glm::dot(perTexel[0], perTexel[0]) + glm::dot(perTexel[1], perTexel[1]);
    const float determinant = glm::determinant(perTexel);
    const float smallestSquared =
        (squares - std::sqrt(std::max(0.0f, squares * squares - 4 * determinant * determinant))) / 2;
    return smallestSquared >= 1 / (mostTexelsPerPixelSharp * mostTexelsPerPixelSharp);
}

/// From a step of a texel across the texture and one up it to their steps in its coordinates.
glm::mat2 texelAxes(const Texture& texture) {
    const Vec2 size = texture.size();
    return glm::mat2(1 / size.x, 0, 0, 1 / size.y);
}

/// Pages have mipmaps down to a quarter, whose filtering stays within a shape's margins.
bool isWorthTrimming(const FrameCache::Place& place, float share) {
    return place.shape && share >= leastShareTrimmed;
}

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

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001b3ull + (hash >> 29);
}

std::uint64_t mix(std::uint64_t hash, Vec2 point) {
    return mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(point.x)} << 32 |
                         std::bit_cast<std::uint32_t>(point.y));
}

/// Of what a mesh looks like: its vertices, whose depth is still unset, and how they are filled.
std::uint64_t fingerprintOf(std::span<const DrawList::Vertex> vertices, const DrawList::Batch& batch) {
    std::uint64_t hash =
        mix(mix(0xcbf29ce484222325ull, std::bit_cast<std::uintptr_t>(batch.texture)), batch.textureRevision);
    hash = mix(hash, std::bit_cast<std::uint32_t>(batch.cutoff));
    for (const DrawList::Vertex& vertex : vertices) {
        hash = mix(hash, vertex.position);
        hash = mix(hash, vertex.uv);
        hash = mix(hash, std::bit_cast<std::uint32_t>(vertex.tint));
    }
    return hash;
}

} // namespace

int DrawList::Stillness::add(std::uint64_t fingerprint) {
    // Meshes come in the order of drawing, which holds while they keep still.
    const std::size_t place = present.size();
    const bool same = place < previous.size() && previous[place].fingerprint == fingerprint;
    present.push_back({fingerprint, same ? previous[place].count + 1 : 1});
    return present.back().count;
}

void DrawList::Stillness::next() {
    previous.swap(present);
    present.clear();
}

void DrawList::begin(Vec2 screenSize) {
    FrameCache::get().beginPicture();
    screen = screenSize;
    backdrop = {0, 0, 0, 1};
    meshCount = 0;
    meshesAdded = 0;
    opaqueBatches = 0;
    batchList.clear();
    vertexList.clear();
    indexList.clear();
    pieces.clear();
}

void DrawList::addMesh(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint) {
    const std::size_t slot = meshesAdded++;
    const Pixel tint = premultiplied(paint.color);
    const float depth = toScreen.depth;
    const bool inFront = depth >= 0;
    if (!inFront || tint.a == 0 || mesh.triangles.empty())
        return;
    if (paint.texture && isQuad(mesh) && mesh.uvs.size() == 4)
        return addQuad(mesh, toScreen, paint, tint, slot);
    addAnyMesh(mesh, toScreen, paint, tint);
}

void DrawList::addAnyMesh(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint) {
    const float depth = toScreen.depth;
    if (!isWellFormed(mesh))
        throw std::invalid_argument("the mesh's vertices, texture coordinates and triangles do not match");

    const auto firstVertex = static_cast<std::uint32_t>(vertexList.size());
    if (!addVertices(mesh, toScreen, tint))
        return;
    const Texture* texture = paint.texture;
    Batch batch{texture, 0, paint.cutoff, 0};
    bool trimmed = false;
    if (texture) {
        const FrameCache::Place place = FrameCache::get().place(*texture, mesh.uvs);
        const auto corners = std::span(vertexList).subspan(firstVertex);
        if (const auto mapping = mappingOf(corners, mesh)) {
            const float share = shareOf(corners[0].position, corners[1].position, corners[3].position);
            batch.magnified = isMagnified(mapping->axes * texelAxes(*texture));
            trimmed = isWorthTrimming(place, share);
            if (trimmed)
                // Mipmaps reach further into what lies around a solid area.
                trimToShape(*mapping, *texture, *place.shape, firstVertex,
                            tint.a == 255 && share >= leastShareSolid,
                            batch.magnified ? 0 : FrameFile::Shape::mipmappedInset);
        }
        for (Vertex& vertex : std::span(vertexList).subspan(firstVertex))
            vertex.uv = vertex.uv * place.scale + place.offset;
        batch.texture = place.texture;
        batch.textureRevision = place.texture->revision();
    }
    const std::uint64_t fingerprint = fingerprintOf(std::span(vertexList).subspan(firstVertex), batch);
    if (trimmed) {
        addTrimmedPieces(depth, firstVertex, batch, paint.owner, fingerprint);
    } else {
        const std::size_t firstIndex = indexList.size();
        for (const std::uint16_t index : mesh.triangles)
            indexList.push_back(firstVertex + index);
        addPiece(depth, static_cast<int>(firstVertex), firstIndex, batch, paint.owner, fingerprint);
    }
    ++meshCount;
}

void DrawList::addQuad(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint,
                       std::size_t slot) {
    // Placed as `addVertices` places them, so that a quad lies where any mesh would.
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = toScreen(mesh.vertices[i]);
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    if (!(high.x > 0 && high.y > 0 && low.x < screen.x && low.y < screen.y))
        return;
    meshLow = low;
    meshHigh = high;

    const Texture& texture = *paint.texture;
    KnownQuad& known = knowQuad(slot, mesh, texture);
    const FrameCache::Place& place = known.place;
    Batch batch{place.texture, place.texture->revision(), paint.cutoff, 0};
    const auto firstVertex = static_cast<std::uint32_t>(vertexList.size());
    bool trimmed = false;
    if (known.uvAxes && isParallelogram(corners)) {
        // Pixels for a step of a texel across the texture and one up it. Aligning the corners moves
        // them by a fraction of a pixel, too little to change whether the quad is magnified.
        const glm::mat2 perTexel =
            glm::mat2(corners[1] - corners[0], corners[3] - corners[0]) * known.texelSteps;
        batch.magnified = isMagnified(perTexel);
        if (isUpright(perTexel))
            batch.texelLevel = static_cast<std::int8_t>(alignToPixels(known, texture, perTexel, corners));
        if (batch.texelLevel != noTexelLevel) {
            meshLow = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
            meshHigh = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
        }
        const glm::mat2 edges(corners[1] - corners[0], corners[3] - corners[0]);
        const float share = shareOf(corners[0], corners[1], corners[3]);
        trimmed = isWorthTrimming(place, share);
        if (trimmed) {
            const Mapping mapping{corners[0], known.uvAxes->corner, edges * known.uvAxes->inverse};
            // Cut with the texture's own coordinates, and placed afterwards.
            for (int i = 0; i < 4; ++i)
                vertexList.push_back({corners[i], unsetDepth, known.uvs[i], tint});
            // Mipmaps reach further into what lies around a solid area.
            trimQuad(known, mapping, texture, firstVertex, tint.a == 255 && share >= leastShareSolid,
                     batch.magnified ? 0 : FrameFile::Shape::mipmappedInset);
            for (Vertex& vertex : std::span(vertexList).subspan(firstVertex))
                vertex.uv = vertex.uv * place.scale + place.offset;
        }
    }

    // What it shows follows from its corners and from what its texture coordinates tell.
    std::uint64_t fingerprint = mix(known.fingerprint, batch.textureRevision);
    fingerprint =
        mix(mix(fingerprint, std::bit_cast<std::uint32_t>(paint.cutoff)), std::bit_cast<std::uint32_t>(tint));
    for (const Vec2& corner : corners)
        fingerprint = mix(fingerprint, corner);
    const float depth = toScreen.depth;
    if (trimmed) {
        addTrimmedPieces(depth, firstVertex, batch, paint.owner, fingerprint);
    } else {
        // Each list grows once for the quad, not once for each vertex and index.
        const std::array<Vertex, 4> quad{{{corners[0], unsetDepth, known.placedUvs[0], tint},
                                          {corners[1], unsetDepth, known.placedUvs[1], tint},
                                          {corners[2], unsetDepth, known.placedUvs[2], tint},
                                          {corners[3], unsetDepth, known.placedUvs[3], tint}}};
        vertexList.insert(vertexList.end(), quad.begin(), quad.end());
        const std::size_t firstIndex = indexList.size();
        std::array<std::uint32_t, std::size(quadTriangles)> indices;
        std::ranges::transform(quadTriangles, indices.begin(),
                               [firstVertex](std::uint16_t corner) { return firstVertex + corner; });
        indexList.insert(indexList.end(), indices.begin(), indices.end());
        addPiece(depth, static_cast<int>(firstVertex), firstIndex, batch, paint.owner, fingerprint);
    }
    ++meshCount;
}

int DrawList::alignToPixels(const KnownQuad& known, const Texture& texture, const glm::mat2& perTexel,
                            std::array<Vec2, 4>& corners) {
    // Each texel a pixel, or half of one or a quarter, where a level of mipmaps has a texel for each
    // pixel.
    const auto isNear = [](float step, float size) { return std::abs(std::abs(step) - size) < 1e-3f; };
    constexpr std::array<float, mostTexelLevel + 1> texelSides{1.0f, 0.5f, 0.25f};
    int level = 0;
    while (level < mostTexelLevel && !isNear(perTexel[0][0], texelSides[level]))
        ++level;
    const float texelSide = texelSides[level];
    if (!isNear(perTexel[0][0], texelSide) || !isNear(perTexel[1][1], texelSide))
        return noTexelLevel;
    // The page must hold the frame texel for texel, and its level must halve the texels of its level 0
    // exactly: each side of the page a whole number of the level's texels, as GL's sizes of its levels
    // are rounded down.
    const FrameCache::Place& place = known.place;
    const Vec2 pageSize = place.texture->size();
    const auto isWhole = [](Vec2 point) {
        return glm::all(glm::lessThan(glm::abs(point - glm::round(point)), Vec2(1e-3f)));
    };
    const float levelTexels = 1 / texelSide;
    if (!isWhole(place.scale * pageSize - texture.size()) || !isWhole(place.offset * pageSize) ||
        !isWhole(pageSize / levelTexels) || (level > 0 && !place.texture->hasMipmaps))
        return noTexelLevel;
    // Where each corner lies with every texel of the level exactly a pixel: that of the first moved so
    // that the level's texels' sides fall on the pixels'. Only where that is all but where they lay.
    const glm::mat2 steps(std::copysign(texelSide, perTexel[0][0]), 0, 0,
                          std::copysign(texelSide, perTexel[1][1]));
    const Vec2 firstTexel = known.placedUvs[0] * pageSize;
    const Vec2 grid = corners[0] - steps * firstTexel;
    const Vec2 moved = corners[0] + glm::round(grid) - grid;
    std::array<Vec2, 4> aligned;
    for (int i = 0; i < 4; ++i) {
        aligned[i] = moved + steps * (known.placedUvs[i] * pageSize - firstTexel);
        if (glm::length(aligned[i] - corners[i] - (moved - corners[0])) > mostScaleDrift)
            return noTexelLevel;
    }
    corners = aligned;
    return level;
}

float DrawList::shareOf(Vec2 corner, Vec2 next, Vec2 previous) const {
    return std::abs(glm::determinant(glm::mat2(next - corner, previous - corner))) / (screen.x * screen.y);
}

void DrawList::addTrimmedPieces(float depth, std::uint32_t firstVertex, const Batch& batch, const void* owner,
                                std::uint64_t fingerprint) {
    std::size_t firstIndex = indexList.size();
    indexList.insert(indexList.end(), shapeIndices.begin(), shapeIndices.end());
    addPiece(depth, static_cast<int>(firstVertex), firstIndex, batch, owner, fingerprint);
    firstIndex = indexList.size();
    indexList.insert(indexList.end(), solidIndices.begin(), solidIndices.end());
    Batch solid = batch;
    solid.opaque = true;
    addPiece(depth, static_cast<int>(firstVertex), firstIndex, solid, owner, fingerprint);
}

DrawList::KnownQuad& DrawList::knowQuad(std::size_t slot, const Mesh& mesh, const Texture& texture) {
    if (knownQuads.size() <= slot)
        knownQuads.resize(slot + 1);
    KnownQuad& known = knownQuads[slot];
    FrameCache& frameCache = FrameCache::get();
    const bool sameFrame = known.texture == &texture && known.revision == texture.revision() &&
                           std::memcmp(known.uvs.data(), mesh.uvs.data(), sizeof(known.uvs)) == 0;
    if (sameFrame && known.layout == frameCache.layout()) {
        frameCache.drawAgain(known.place);
        return known;
    }
    // A new layout of the frame cache moves where the frame lies, not its shape.
    if (!sameFrame)
        known.trim.reset();
    std::ranges::copy(mesh.uvs, known.uvs.begin());
    known.texture = &texture;
    known.revision = texture.revision();
    known.layout = frameCache.layout();
    known.place = frameCache.place(texture, mesh.uvs);
    known.uvAxes = uvAxesOf(mesh.uvs);
    if (known.uvAxes)
        known.texelSteps = known.uvAxes->inverse * texelAxes(texture);
    known.fingerprint = mix(0xcbf29ce484222325ull, std::bit_cast<std::uintptr_t>(known.place.texture));
    for (int corner = 0; corner < 4; ++corner) {
        known.placedUvs[corner] = known.uvs[corner] * known.place.scale + known.place.offset;
        known.fingerprint = mix(known.fingerprint, known.placedUvs[corner]);
    }
    return known;
}

void DrawList::trimQuad(KnownQuad& known, const Mapping& mapping, const Texture& atlas,
                        std::uint32_t firstVertex, bool mayBeSolid, float solidInset) {
    const auto corners = std::span(vertexList).subspan(firstVertex, 4);
    const Pixel tint = corners[0].tint;
    // The cut lies in the texture: of the quad's place it takes only whether the quad stands upright.
    const bool upright = mapping.axes[0][1] == 0 && mapping.axes[1][0] == 0;
    std::unique_ptr<KnownQuad::Trim>& trim = known.trim;
    const bool sameCut =
        trim && trim->mayBeSolid == mayBeSolid && trim->solidInset == solidInset && trim->upright == upright;
    if (sameCut) {
        const bool samePlace =
            trim->tint == tint && std::ranges::equal(trim->corners, corners, {}, {}, &Vertex::position);
        vertexList.resize(firstVertex);
        if (!samePlace) {
            // Moved, turned, scaled or tinted: the kept vertices are placed as cutting would place them.
            std::ranges::transform(corners, trim->corners.begin(), &Vertex::position);
            trim->tint = tint;
            for (Vertex& vertex : trim->vertices)
                vertex = {mapping(vertex.uv), unsetDepth, vertex.uv, tint};
        }
        vertexList.insert(vertexList.end(), trim->vertices.begin(), trim->vertices.end());
        copyMoved(trim->shapeIndices, firstVertex, shapeIndices);
        copyMoved(trim->solidIndices, firstVertex, solidIndices);
        return;
    }
    if (!trim)
        trim = std::make_unique<KnownQuad::Trim>();
    std::ranges::transform(corners, trim->corners.begin(), &Vertex::position);
    trim->tint = tint;
    trim->mayBeSolid = mayBeSolid;
    trim->solidInset = solidInset;
    trim->upright = upright;
    trimToShape(mapping, atlas, *known.place.shape, firstVertex, mayBeSolid, solidInset);
    trim->vertices.assign(vertexList.begin() + firstVertex, vertexList.end());
    // Unsigned numbers wrap around, so adding the negative takes it away.
    copyMoved(shapeIndices, 0u - firstVertex, trim->shapeIndices);
    copyMoved(solidIndices, 0u - firstVertex, trim->solidIndices);
}

void DrawList::addRect(Rect area, const Paint& paint, Rect textureArea) {
    addMesh(Mesh::quad(area, textureArea), Mat4(1), paint);
}

void DrawList::sortByDepth() {
    if (std::ranges::is_sorted(pieces, std::greater{}, &Piece::depth))
        return;
    // Deepest first, and equal depths in the order of adding: as the order is strict, there is one
    // answer, which is mostly that of the last picture. Checking that is cheaper than sorting anew,
    // and indices are cheaper to sort than pieces.
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return pieces[a].depth > pieces[b].depth || (pieces[a].depth == pieces[b].depth && a < b);
    };
    if (depthOrder.size() != pieces.size() || !std::ranges::is_sorted(depthOrder, before)) {
        depthOrder.resize(pieces.size());
        std::iota(depthOrder.begin(), depthOrder.end(), 0u);
        std::ranges::sort(depthOrder, before);
    }
    // In place, one cycle of the order at a time, so that each piece is moved once within memory
    // that the frame has already touched, rather than copied out to a second list.
    unplaced = depthOrder;
    for (std::uint32_t start = 0; start < unplaced.size(); ++start) {
        if (unplaced[start] == start)
            continue;
        const Piece first = pieces[start];
        std::uint32_t to = start;
        for (std::uint32_t from = unplaced[to]; from != start; to = from, from = unplaced[to]) {
            pieces[to] = pieces[from];
            unplaced[to] = to;
        }
        pieces[to] = first;
        unplaced[to] = to;
    }
}

void DrawList::finish(Stillness* stillness) {
    stillLayer = {};
    if (stillness)
        findStillLayer(*stillness);
    // Too many meshes for the depth buffer to tell apart are all blended; an opaque part then covers
    // its own edge, which changes nothing.
    if (meshCount > mostMeshesInDepth)
        for (Piece& piece : pieces)
            piece.batch.opaque = false;
    setDepthsAndListRegions();
    batchList.clear();
    layerBatches.clear();
    // Each piece's indices are placed once, in the order of drawing.
    spareIndices.resize(indexList.size());
    placedIndices = 0;
    // The opaque ones front to back: the depth test keeps the front one.
    solidPieces.clear();
    std::ranges::copy_if(pieces, std::back_inserter(solidPieces), &Piece::isDrawnOpaque);
    // The pieces lie back to front.
    std::ranges::reverse(solidPieces);
    const auto batchesOf = [](auto&& drawn) {
        int count = 0;
        const Batch* last = nullptr;
        for (const Piece& piece : drawn) {
            if (!last || !joinsBatch(*last, piece.batch))
                ++count;
            last = &piece.batch;
        }
        return count;
    };
    // Of one opaque piece or none, every order is the same.
    if (solidPieces.size() > 1 &&
        batchesOf(solidPieces) + batchesOf(pieces | std::views::filter(&Piece::isDrawnBlended)) >
            mostDrawCallsFrontToBack)
        std::ranges::stable_sort(solidPieces, [](const Piece& a, const Piece& b) {
            return std::tie(a.batch.texture, a.batch.cutoff, a.batch.magnified, a.batch.texelLevel) <
                   std::tie(b.batch.texture, b.batch.cutoff, b.batch.magnified, b.batch.texelLevel);
        });
    for (const Piece& piece : solidPieces)
        append(piece, batchList);
    opaqueBatches = static_cast<int>(batchList.size());
    for (const Piece& piece : pieces)
        if (piece.isDrawnBlended())
            append(piece, batchList);
    // The layer is painted over nothing, in order; an opaque piece there covers its own edge.
    if (stillLayer.key != 0)
        for (const Piece& piece : pieces)
            if (piece.inLayer) {
                Piece blended = piece;
                blended.batch.opaque = false;
                append(blended, layerBatches);
            }
    stillLayer.batches = layerBatches;
    spareIndices.resize(placedIndices);
    indexList.swap(spareIndices);
}

void DrawList::findStillLayer(Stillness& stillness) {
    struct Run {
        std::size_t firstPiece = 0, endPiece = 0;
        Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
        float area = 0; ///< Of the meshes' boxes, added up.
        std::uint64_t key = 0;
        int meshes = 0;
    };
    Run run, best;
    const float screenArea = screen.x * screen.y;
    const auto saving = [&](const Run& candidate) {
        const Vec2 size = glm::max(candidate.high - candidate.low, Vec2(0));
        return candidate.meshes < 2 ? 0 : candidate.area - size.x * size.y;
    };
    const auto close = [&](std::size_t end) {
        if (run.meshes < 2) { // It saves nothing.
            run = {};
            run.firstPiece = end;
            return;
        }
        run.endPiece = end;
        if (saving(run) > saving(best))
            best = run;
        run = {};
        run.firstPiece = end;
    };
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        std::size_t next = i + 1;
        while (next < pieces.size() && pieces[next].mesh == piece.mesh)
            ++next;
        const std::uint64_t fingerprint = piece.fingerprint;
        if (stillness.add(fingerprint) < stillPictures) {
            close(i);
            run.firstPiece = next;
        } else {
            const Vec2 low = piece.batch.low, high = piece.batch.high;
            const Vec2 size = glm::max(high - low, Vec2(0));
            run.low = glm::min(run.low, low);
            run.high = glm::max(run.high, high);
            run.area += size.x * size.y;
            run.key = mix(run.key, fingerprint);
            ++run.meshes;
        }
        i = next;
    }
    close(pieces.size());
    stillness.next();
    if (saving(best) < leastShareSaved * screenArea)
        return;

    for (std::size_t i = best.firstPiece; i < best.endPiece; ++i)
        pieces[i].inLayer = true;
    stillLayer.low = glm::ivec2(glm::floor(best.low));
    stillLayer.high = glm::ivec2(glm::ceil(best.high));
    stillLayer.key = mix(mix(best.key, Vec2(stillLayer.low)), Vec2(stillLayer.high)) | 1;
    // In place of the run, at the depth of its front mesh. Layers are painted bottom row first.
    const Vec2 low(stillLayer.low), size = Vec2(stillLayer.high) - low;
    const Mesh quad = Mesh::quad({low.x, low.y, size.x, size.y}, {0, 1, 1, -1});
    const auto firstVertex = static_cast<std::uint32_t>(vertexList.size());
    for (std::size_t v = 0; v < quad.vertices.size(); ++v)
        vertexList.push_back({Vec2(quad.vertices[v]), unsetDepth, quad.uvs[v], {255, 255, 255, 255}});
    Piece shown{0,
                pieces[best.endPiece - 1].mesh,
                static_cast<int>(indexList.size()),
                static_cast<int>(firstVertex),
                4,
                false,
                Batch{nullptr, 0, 0, 6, true, false, true, 0}};
    // Its region is known by what it shows, so that a picture whose layer changes paints it again.
    shown.fingerprint = stillLayer.key;
    shown.batch.low = glm::max(low, Vec2(0));
    shown.batch.high = glm::min(Vec2(stillLayer.high), screen);
    for (const std::uint16_t index : quad.triangles)
        indexList.push_back(firstVertex + index);
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(best.endPiece), shown);
    showOpaqueLayer(best.firstPiece, best.endPiece, shown);
}

void DrawList::showOpaqueLayer(std::size_t firstPiece, std::size_t endPiece, const Piece& shown) {
    // Where a mesh of the run is opaque, so is the layer. There it is drawn unblended, with the
    // opaque ones, and hides what lies behind; its own blended rectangle is then left out there.
    const Vec2 low(stillLayer.low), size = Vec2(stillLayer.high - stillLayer.low);
    layerParts.clear();
    for (std::size_t i = firstPiece; i < endPiece; ++i) {
        const Piece& piece = pieces[i];
        if (!piece.batch.opaque)
            continue;
        Piece& part = layerParts.emplace_back(shown);
        part.firstIndex = static_cast<int>(indexList.size());
        part.firstVertex = static_cast<int>(vertexList.size());
        part.vertexCount = piece.vertexCount;
        part.batch.opaque = true;
        part.batch.indexCount = piece.batch.indexCount;
        for (int v = 0; v < piece.vertexCount; ++v) {
            const Vec2 position = vertexList[piece.firstVertex + v].position;
            const Vec2 uv = (position - low) / size;
            vertexList.push_back({position, unsetDepth, {uv.x, 1 - uv.y}, {255, 255, 255, 255}});
        }
        for (int k = 0; k < piece.batch.indexCount; ++k) {
            const std::uint32_t index = indexList[piece.firstIndex + k];
            indexList.push_back(index - piece.firstVertex + part.firstVertex);
        }
    }
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(endPiece) + 1, layerParts.begin(),
                  layerParts.end());
}

bool DrawList::operator==(const DrawList& other) const {
    return screen == other.screen && backdrop == other.backdrop && batchList == other.batchList &&
           vertexList == other.vertexList && indexList == other.indexList && stillLayer == other.stillLayer;
}

bool DrawList::addVertices(const Mesh& mesh, const ScreenPlacement& toScreen, Pixel tint) {
    Vec2& low = meshLow;
    Vec2& high = meshHigh;
    low = Vec2(std::numeric_limits<float>::max());
    high = -low;
    // Written in place, since growing the list a vertex at a time costs more than placing them.
    const std::size_t first = vertexList.size(), count = mesh.vertices.size();
    vertexList.insert(vertexList.end(), count, Vertex{});
    Vertex* vertex = vertexList.data() + first;
    for (std::size_t i = 0; i < count; ++i, ++vertex) {
        const Vec2 position = toScreen(mesh.vertices[i]);
        low = glm::min(low, position);
        high = glm::max(high, position);
        *vertex = {position, unsetDepth, mesh.uvs[i], tint};
    }
    const bool onScreen = high.x > 0 && high.y > 0 && low.x < screen.x && low.y < screen.y;
    if (!onScreen)
        vertexList.resize(first);
    return onScreen;
}

void DrawList::trimToShape(const Mapping& mapping, const Texture& atlas, const FrameFile::Shape& shape,
                           std::uint32_t firstVertex, bool mayBeSolid, float solidInset) {
    const auto corners = std::span(vertexList).subspan(firstVertex);
    std::array<Vec2, 4> uvs;
    std::ranges::transform(corners, uvs.begin(), &Vertex::uv);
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
    vertexList.resize(firstVertex);

    const auto addPolygon = [&](std::vector<std::uint32_t>& indices) {
        const auto first = static_cast<std::uint32_t>(vertexList.size());
        for (const Vec2& point : polygon) {
            const Vec2 uv = toUv(point);
            vertexList.push_back({mapping(uv), unsetDepth, uv, tint});
        }
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    };
    const auto clipBy = [&](std::initializer_list<HalfPlane> planes) {
        polygon = quad;
        for (const HalfPlane& plane : planes)
            clip(polygon, plane, spare);
    };

    shapeIndices.clear();
    solidIndices.clear();
    solids.clear();
    if (mayBeSolid)
        for (const Rect& solid : shape.solids)
            if (solid.width > 2 * solidInset && solid.height > 2 * solidInset)
                solids.push_back({solid.x + solidInset, solid.y + solidInset, solid.width - 2 * solidInset,
                                  solid.height - 2 * solidInset});
    const auto within = [&](const Rect& area) {
        return std::ranges::all_of(quad, [&](Vec2 point) { return area.contains(point); });
    };
    // A piece of a solid area, such as a tile of a backdrop, needs no blended edge.
    if (std::ranges::any_of(solids, within)) {
        polygon = quad;
        return addPolygon(solidIndices);
    }
    // Columns that leave out the empty parts of a large picture, or else its octagon.
    const std::optional<Rect> bounds = uprightBounds(quad);
    if (bounds && !shape.covers.empty()) {
        const bool upright = mapping.axes[0][1] == 0 && mapping.axes[1][0] == 0;
        splitCovers(shape.covers, solids, *bounds, upright, coverParts, firstCoverPart);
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
                addPolygon(shapeIndices);
                continue;
            }
            Vec2 middle(0);
            for (const Vec2& point : polygon)
                middle += point / static_cast<float>(polygon.size());
            polygon.insert(polygon.begin(), middle);
            const auto first = static_cast<std::uint32_t>(vertexList.size());
            for (const Vec2& point : polygon) {
                const Vec2 uv = toUv(point);
                vertexList.push_back({mapping(uv), unsetDepth, uv, tint});
            }
            const auto sides = static_cast<std::uint32_t>(polygon.size() - 1);
            for (std::uint32_t side = 0; side < sides; ++side)
                shapeIndices.insert(shapeIndices.end(),
                                    {first, first + 1 + side, first + 1 + (side + 1) % sides});
        }
    } else {
        clipBy({{-1, 0, -shape.left},
                {1, 0, shape.right},
                {0, -1, -shape.top},
                {0, 1, shape.bottom},
                {-1, -1, -shape.lowSum},
                {1, 1, shape.highSum},
                {-1, 1, -shape.lowDifference},
                {1, -1, shape.highDifference}});
        addPolygon(shapeIndices);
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
        addPolygon(solidIndices);
    }
}

void DrawList::addPiece(float depth, int firstVertex, std::size_t firstIndex, const Batch& batch,
                        const void* owner, std::uint64_t fingerprint) {
    if (indexList.size() == firstIndex)
        return;
    Piece piece{depth,
                meshCount,
                static_cast<int>(firstIndex),
                firstVertex,
                static_cast<int>(vertexList.size()) - firstVertex,
                false,
                batch,
                fingerprint,
                std::bit_cast<std::uintptr_t>(owner)};
    piece.batch.indexCount = static_cast<int>(indexList.size() - firstIndex);
    // The mesh's box holds what its shape keeps of it.
    piece.batch.low = glm::max(meshLow, Vec2(0));
    piece.batch.high = glm::min(meshHigh, screen);
    pieces.push_back(piece);
}

void DrawList::setDepthsAndListRegions() {
    regionList.clear();
    std::uint64_t below = 0;
    int rank = 0;
    const float step = 1.0f / static_cast<float>(meshCount + 1);
    // Only the depth test reads the depths, and only a picture with opaque batches is painted with it.
    // Without them the vertices keep the depth they were made with, and are not visited again: in
    // the order of drawing they lie scattered, and they no longer fit in the caches once all are made.
    const bool depthTested = std::ranges::any_of(pieces, &Piece::isDrawnOpaque);
    // Each mesh's pieces lie together, in the order of drawing.
    const Piece* last = nullptr;
    for (const Piece& piece : pieces) {
        const bool nextMesh = !last || last->mesh != piece.mesh;
        const bool startsRegion = nextMesh || last->inLayer != piece.inLayer;
        last = &piece;
        if (nextMesh)
            ++rank;
        const float depth = 1 - static_cast<float>(rank) * step;
        if (depthTested)
            for (Vertex& vertex : std::span(vertexList).subspan(piece.firstVertex, piece.vertexCount))
                vertex.depth = depth;
        if (!startsRegion || piece.inLayer)
            continue;
        // Which thing lies just below tells a change of order. How it looks does not matter here: where
        // it changes, its own regions are painted again, with whatever lies in front of it there.
        regionList.push_back({mix(piece.fingerprint, below), piece.batch.low, piece.batch.high});
        below = piece.owner != 0 ? piece.owner : piece.fingerprint;
    }
}

void DrawList::append(const Piece& piece, std::vector<Batch>& batches) {
    const auto count = static_cast<std::size_t>(piece.batch.indexCount);
    if (placedIndices + count > spareIndices.size())
        spareIndices.resize(placedIndices + count);
    std::copy_n(indexList.data() + piece.firstIndex, count, spareIndices.data() + placedIndices);
    placedIndices += count;
    const Batch& batch = piece.batch;
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && joinsBatch(*last, batch)) {
        last->indexCount += batch.indexCount;
        last->magnified &= batch.magnified;
        if (last->texelLevel != batch.texelLevel)
            last->texelLevel = noTexelLevel;
    } else {
        last = &batches.emplace_back(batch);
    }
    last->low = {std::min(last->low.x, batch.low.x), std::min(last->low.y, batch.low.y)};
    last->high = {std::max(last->high.x, batch.high.x), std::max(last->high.y, batch.high.y)};
}
