#include "engine/render/still_layer.h"

#include "engine/render/fingerprint.h"
#include "engine/render/mesh.h"

namespace {

/// A mesh joins the still layer once it has looked the same for this many pictures.
constexpr int stillPictures = 10;
/// The least painting, as a share of the screen, that a layer must save in each picture.
constexpr float leastShareSaved = 0.25f;

} // namespace

int Stillness::add(std::uint64_t fingerprint) {
    // Meshes come in the order of drawing, which holds while they keep still.
    const std::size_t place = present.size();
    const bool same = place < previous.size() && previous[place].fingerprint == fingerprint;
    present.push_back({fingerprint, same ? previous[place].count + 1 : 1});
    return present.back().count;
}

void Stillness::next() {
    previous.swap(present);
    present.clear();
}

DrawLayer StillLayerFinder::find(std::vector<DrawPiece>& pieces, std::vector<DrawVertex>& vertices,
                                 std::vector<std::uint32_t>& indices, Stillness& stillness, Vec2 screen) {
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
        const DrawPiece& piece = pieces[i];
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
            run.key = Fingerprint::mix(run.key, fingerprint);
            ++run.meshes;
        }
        i = next;
    }
    close(pieces.size());
    stillness.next();
    DrawLayer layer;
    if (saving(best) < leastShareSaved * screenArea)
        return layer;

    for (std::size_t i = best.firstPiece; i < best.endPiece; ++i)
        pieces[i].inLayer = true;
    layer.low = glm::ivec2(glm::floor(best.low));
    layer.high = glm::ivec2(glm::ceil(best.high));
    layer.key = Fingerprint::mix(Fingerprint::mix(best.key, Vec2(layer.low)), Vec2(layer.high)) | 1;
    // In place of the run, at the depth of its front mesh. Layers are painted bottom row first.
    const Vec2 low(layer.low), size = Vec2(layer.high) - low;
    const Mesh quad = Mesh::quad({low.x, low.y, size.x, size.y}, {0, 1, 1, -1});
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t v = 0; v < quad.vertices.size(); ++v)
        vertices.push_back(
            {Vec2(quad.vertices[v]), DrawVertex::unsetDepth, quad.uvs[v], {255, 255, 255, 255}});
    DrawPiece shown{0,
                    pieces[best.endPiece - 1].mesh,
                    static_cast<int>(indices.size()),
                    static_cast<int>(firstVertex),
                    4,
                    false,
                    DrawBatch{nullptr, 0, 0, 6, true, false, true, 0}};
    // Its region is known by what it shows, so that a picture whose layer changes paints it again.
    shown.fingerprint = layer.key;
    shown.batch.low = glm::max(low, Vec2(0));
    shown.batch.high = glm::min(Vec2(layer.high), screen);
    for (const std::uint16_t index : quad.triangles)
        indices.push_back(firstVertex + index);
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(best.endPiece), shown);
    showOpaqueLayer(layer, pieces, vertices, indices, best.firstPiece, best.endPiece, shown);
    return layer;
}

void StillLayerFinder::showOpaqueLayer(const DrawLayer& layer, std::vector<DrawPiece>& pieces,
                                       std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices,
                                       std::size_t firstPiece, std::size_t endPiece, const DrawPiece& shown) {
    // Where a mesh of the run is opaque, so is the layer. There it is drawn unblended, with the
    // opaque ones, and hides what lies behind; its own blended rectangle is then left out there.
    const Vec2 low(layer.low), size = Vec2(layer.high - layer.low);
    layerParts.clear();
    for (std::size_t i = firstPiece; i < endPiece; ++i) {
        const DrawPiece& piece = pieces[i];
        if (!piece.batch.opaque)
            continue;
        DrawPiece& part = layerParts.emplace_back(shown);
        part.firstIndex = static_cast<int>(indices.size());
        part.firstVertex = static_cast<int>(vertices.size());
        part.vertexCount = piece.vertexCount;
        part.batch.opaque = true;
        part.batch.indexCount = piece.batch.indexCount;
        for (int v = 0; v < piece.vertexCount; ++v) {
            const Vec2 position = vertices[piece.firstVertex + v].position;
            const Vec2 uv = (position - low) / size;
            vertices.push_back({position, DrawVertex::unsetDepth, {uv.x, 1 - uv.y}, {255, 255, 255, 255}});
        }
        for (int k = 0; k < piece.batch.indexCount; ++k) {
            const std::uint32_t index = indices[piece.firstIndex + k];
            indices.push_back(index - piece.firstVertex + part.firstVertex);
        }
    }
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(endPiece) + 1, layerParts.begin(),
                  layerParts.end());
}
