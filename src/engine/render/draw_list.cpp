#include "engine/render/draw_list.h"

#include "engine/render/frame_cache.h"

#include <limits>
#include <stdexcept>

namespace {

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

} // namespace

void DrawList::begin(Vec2 screenSize) {
    FrameCache::get().beginPicture();
    screen = screenSize;
    backdrop = {0, 0, 0, 1};
    batchList.clear();
    vertexList.clear();
    indexList.clear();
    pieces.clear();
}

void DrawList::addMesh(const Mesh& mesh, const Mat4& toScreen, const Paint& paint) {
    const Pixel tint = premultiplied(paint.color);
    const float depth = toScreen[3].z;
    const bool inFront = depth >= 0;
    if (!inFront || tint.a == 0 || mesh.triangles.empty())
        return;
    if (!isWellFormed(mesh))
        throw std::invalid_argument("the mesh's vertices, texture coordinates and triangles do not match");

    const auto firstVertex = static_cast<std::uint32_t>(vertexList.size());
    if (!addVertices(mesh, toScreen, tint))
        return;
    const Texture* texture = paint.texture;
    if (texture) {
        const FrameCache::Place place = FrameCache::get().place(*texture, mesh.uvs);
        for (Vertex& vertex : std::span(vertexList).subspan(firstVertex))
            vertex.uv = vertex.uv * place.scale + place.offset;
        texture = place.texture;
    }
    const Batch batch{texture, texture ? texture->revision() : 0, paint.cutoff,
                      static_cast<int>(mesh.triangles.size())};
    pieces.push_back({depth, static_cast<int>(indexList.size()), batch});
    append(batch);
    for (const std::uint16_t index : mesh.triangles)
        indexList.push_back(firstVertex + index);
}

void DrawList::addRect(Rect area, const Paint& paint, Rect textureArea) {
    addMesh(Mesh::quad(area, textureArea), Mat4(1), paint);
}

void DrawList::sortByDepth() {
    std::ranges::stable_sort(pieces, std::greater{}, &Piece::depth);
    batchList.clear();
    spareIndices.clear();
    for (Piece& piece : pieces) {
        const auto first = indexList.begin() + piece.firstIndex;
        piece.firstIndex = static_cast<int>(spareIndices.size());
        spareIndices.insert(spareIndices.end(), first, first + piece.batch.indexCount);
        append(piece.batch);
    }
    indexList.swap(spareIndices);
}

bool DrawList::operator==(const DrawList& other) const {
    return screen == other.screen && backdrop == other.backdrop && batchList == other.batchList &&
           vertexList == other.vertexList && indexList == other.indexList;
}

bool DrawList::addVertices(const Mesh& mesh, const Mat4& toScreen, Pixel tint) {
    const Vec2 xAxis(toScreen[0]), yAxis(toScreen[1]), zAxis(toScreen[2]), origin(toScreen[3]);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 local = mesh.vertices[i];
        const Vec2 position = origin + xAxis * local.x + yAxis * local.y + zAxis * local.z;
        low = glm::min(low, position);
        high = glm::max(high, position);
        vertexList.push_back({position, mesh.uvs[i], tint});
    }
    const bool onScreen = high.x > 0 && high.y > 0 && low.x < screen.x && low.y < screen.y;
    if (!onScreen)
        vertexList.resize(vertexList.size() - mesh.vertices.size());
    return onScreen;
}

void DrawList::append(const Batch& batch) {
    if (!batchList.empty() && batchList.back().texture == batch.texture &&
        batchList.back().cutoff == batch.cutoff)
        batchList.back().indexCount += batch.indexCount;
    else
        batchList.push_back(batch);
}
