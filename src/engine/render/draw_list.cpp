#include "engine/render/draw_list.h"

#include "engine/render/changed_regions.h"
#include "engine/render/fingerprint.h"
#include "engine/render/frame_cache.h"
#include "engine/render/pixel_snapping.h"

#include <ranges>
#include <stdexcept>

namespace {

/// Shares of the screen that a picture must cover for its shape, or for its solid areas, to be worth
/// the work and the triangles: smaller ones are drawn whole and blended.
constexpr float leastShareTrimmed = 0.005f, leastShareSolid = 0.1f;

constexpr std::int8_t noTexelLevel = DrawBatch::noTexelLevel;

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

/// Whether the corners, in pixels, are those of a parallelogram, within a hundredth of a pixel.
bool isParallelogram(const std::array<Vec2, 4>& corners) {
    const Vec2 gap = corners[0] + corners[2] - corners[1] - corners[3];
    return glm::dot(gap, gap) < 0.01f * 0.01f;
}

/// Pages have mipmaps down to a quarter, whose filtering stays within a shape's margins.
bool isWorthTrimming(const FrameCache::Place& place, float share) {
    return place.shape && share >= leastShareTrimmed;
}

} // namespace

void DrawList::begin(Vec2 screenSize) {
    FrameCache::get().beginPicture();
    screen = screenSize;
    backdrop = {0, 0, 0, 1};
    meshCount = 0;
    meshesAdded = 0;
    batcher.clear();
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
    const auto added = std::span(vertexList).subspan(firstVertex);
    Batch batch{paint.texture, 0, paint.cutoff, 0};
    // No quad, so neither cut to a shape nor snapped to the pixels: only read from where the frame
    // cache puts its picture.
    if (paint.texture) {
        const FrameCache::Place place = FrameCache::get().place(*paint.texture, mesh.uvs);
        for (Vertex& vertex : added)
            vertex.uv = vertex.uv * place.scale + place.offset;
        batch.texture = place.texture;
        batch.textureRevision = place.texture->revision();
    }
    const std::uint64_t fingerprint = Fingerprint::ofMesh(
        Fingerprint::ofPicture(batch.texture, added | std::views::transform(&Vertex::uv)),
        batch.textureRevision, paint.cutoff, tint, added | std::views::transform(&Vertex::position));
    const std::size_t firstIndex = indexList.size();
    for (const std::uint16_t index : mesh.triangles)
        indexList.push_back(firstVertex + index);
    addPiece(depth, static_cast<int>(firstVertex), firstIndex, batch, paint.owner, fingerprint);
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
    KnownQuad& known = knownQuads.know(slot, mesh, texture);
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
            batch.texelLevel =
                static_cast<std::int8_t>(alignToPixels(place, known.placedUvs, texture, perTexel, corners));
        if (batch.texelLevel != noTexelLevel) {
            meshLow = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
            meshHigh = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
        }
        const glm::mat2 edges(corners[1] - corners[0], corners[3] - corners[0]);
        const float share = shareOf(corners[0], corners[1], corners[3]);
        trimmed = isWorthTrimming(place, share);
        if (trimmed) {
            const UvMapping mapping{corners[0], known.uvAxes->corner, edges * known.uvAxes->inverse};
            // Cut with the texture's own coordinates, and placed afterwards.
            for (int i = 0; i < 4; ++i)
                vertexList.push_back({corners[i], unsetDepth, known.uvs[i], tint});
            // Mipmaps reach further into what lies around a solid area.
            trimmer.trimKept(known.cut, mapping, texture, *place.shape, vertexList, firstVertex,
                             tint.a == 255 && share >= leastShareSolid,
                             batch.magnified ? 0 : FrameFile::Shape::mipmappedInset);
            for (Vertex& vertex : std::span(vertexList).subspan(firstVertex))
                vertex.uv = vertex.uv * place.scale + place.offset;
        }
    }

    // What it shows follows from its corners and from what its texture coordinates tell.
    const std::uint64_t fingerprint =
        Fingerprint::ofMesh(known.fingerprint, batch.textureRevision, paint.cutoff, tint, corners);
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

float DrawList::shareOf(Vec2 corner, Vec2 next, Vec2 previous) const {
    return std::abs(glm::determinant(glm::mat2(next - corner, previous - corner))) / (screen.x * screen.y);
}

void DrawList::addTrimmedPieces(float depth, std::uint32_t firstVertex, const Batch& batch, const void* owner,
                                std::uint64_t fingerprint) {
    std::size_t firstIndex = indexList.size();
    indexList.insert(indexList.end(), trimmer.shapeIndices().begin(), trimmer.shapeIndices().end());
    addPiece(depth, static_cast<int>(firstVertex), firstIndex, batch, owner, fingerprint);
    firstIndex = indexList.size();
    indexList.insert(indexList.end(), trimmer.solidIndices().begin(), trimmer.solidIndices().end());
    Batch solid = batch;
    solid.opaque = true;
    addPiece(depth, static_cast<int>(firstVertex), firstIndex, solid, owner, fingerprint);
}

void DrawList::addRect(Rect area, const Paint& paint, Rect textureArea) {
    addMesh(Mesh::quad(area, textureArea), Mat4(1), paint);
}

void DrawList::finish(Stillness* stillness) {
    stillLayer =
        stillness ? stillLayerFinder.find(pieces, vertexList, indexList, *stillness, screen) : Layer{};
    // Too many meshes for the depth buffer to tell apart are all blended; an opaque part then covers
    // its own edge, which changes nothing.
    if (meshCount > mostMeshesInDepth)
        for (DrawPiece& piece : pieces)
            piece.batch.opaque = false;
    // Only the depth test reads the depths, and only a picture with opaque batches is painted with it.
    // Without them the vertices keep the depth they were made with, and are not visited again: in
    // the order of drawing they lie scattered, and they no longer fit in the caches once all are made.
    if (std::ranges::any_of(pieces, &DrawPiece::isDrawnOpaque))
        DepthOrder::setDepths(pieces, meshCount, vertexList);
    listRegions(pieces, regionList);
    batcher.make(pieces, stillLayer.key != 0, indexList);
    stillLayer.batches = batcher.layerBatches();
}

bool DrawList::operator==(const DrawList& other) const {
    return screen == other.screen && backdrop == other.backdrop &&
           std::ranges::equal(batches(), other.batches()) && vertexList == other.vertexList &&
           indexList == other.indexList && stillLayer == other.stillLayer;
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

void DrawList::addPiece(float depth, int firstVertex, std::size_t firstIndex, const Batch& batch,
                        const void* owner, std::uint64_t fingerprint) {
    if (indexList.size() == firstIndex)
        return;
    DrawPiece piece{depth,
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
