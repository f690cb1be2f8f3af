#include "engine/render/draw_list.h"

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
    screen = screenSize;
    backdrop = {0, 0, 0, 1};
    batchList.clear();
    vertexList.clear();
    indexList.clear();
}

void DrawList::addMesh(const Mesh& mesh, const Mat4& toScreen, const Paint& paint) {
    const Pixel tint = premultiplied(paint.color);
    if (tint.a == 0 || mesh.triangles.empty())
        return;
    if (!isWellFormed(mesh))
        throw std::invalid_argument("the mesh's vertices, texture coordinates and triangles do not match");

    const auto first = static_cast<std::uint32_t>(vertexList.size());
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
    if (high.x <= 0 || high.y <= 0 || low.x >= screen.x || low.y >= screen.y) {
        vertexList.resize(first);
        return;
    }
    for (const std::uint16_t index : mesh.triangles)
        indexList.push_back(first + index);
    batchFor(paint).indexCount += static_cast<int>(mesh.triangles.size());
}

void DrawList::addRect(Rect area, const Paint& paint, Rect textureArea) {
    addMesh(Mesh::quad(area, textureArea), Mat4(1), paint);
}

DrawList::Batch& DrawList::batchFor(const Paint& paint) {
    if (batchList.empty() || batchList.back().texture != paint.texture ||
        batchList.back().cutoff != paint.cutoff)
        batchList.push_back({paint.texture, paint.texture ? paint.texture->revision() : 0, paint.cutoff, 0});
    return batchList.back();
}
