#include "engine/render/batching.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace {

/// The opaque pieces are drawn front to back, so that what lies in front hides what lies behind
/// before it is painted, unless that would take more than this many draw calls in all: then those of
/// a texture are drawn together.
constexpr int mostDrawCallsFrontToBack = 25;

/// Whether a piece drawn like `next` may join the batch `last`, in one draw call. Mipmaps give every
/// piece its usual picture, so a draw call is not split for the sharper way, except among the opaque
/// ones, which may come in any order.
bool joinsBatch(const DrawBatch& last, const DrawBatch& next) {
    return last.texture == next.texture && last.cutoff == next.cutoff && last.opaque == next.opaque &&
           last.showsLayer == next.showsLayer &&
           (!next.opaque || (last.magnified == next.magnified && last.texelLevel == next.texelLevel));
}

/// How many draw calls the pieces take in this order.
template <class Pieces>
int batchesOf(Pieces&& drawn) {
    int count = 0;
    const DrawBatch* last = nullptr;
    for (const DrawPiece& piece : drawn) {
        if (!last || !joinsBatch(*last, piece.batch))
            ++count;
        last = &piece.batch;
    }
    return count;
}

} // namespace

void Batcher::clear() {
    batchList.clear();
    opaqueBatches = 0;
}

void Batcher::make(std::span<const DrawPiece> pieces, bool hasLayer, std::vector<std::uint32_t>& indices) {
    clear();
    layerBatchList.clear();
    placed.resize(indices.size());
    placedCount = 0;
    // The opaque ones front to back: the depth test keeps the front one.
    solidPieces.clear();
    std::ranges::copy_if(pieces, std::back_inserter(solidPieces), &DrawPiece::isDrawnOpaque);
    std::ranges::reverse(solidPieces);
    // Of one opaque piece or none, every order is the same.
    if (solidPieces.size() > 1 &&
        batchesOf(solidPieces) + batchesOf(pieces | std::views::filter(&DrawPiece::isDrawnBlended)) >
            mostDrawCallsFrontToBack)
        std::ranges::stable_sort(solidPieces, [](const DrawPiece& a, const DrawPiece& b) {
            return std::tie(a.batch.texture, a.batch.cutoff, a.batch.magnified, a.batch.texelLevel) <
                   std::tie(b.batch.texture, b.batch.cutoff, b.batch.magnified, b.batch.texelLevel);
        });
    for (const DrawPiece& piece : solidPieces)
        append(piece, indices, batchList);
    opaqueBatches = static_cast<int>(batchList.size());
    for (const DrawPiece& piece : pieces)
        if (piece.isDrawnBlended())
            append(piece, indices, batchList);
    // The layer is painted over nothing, in order; an opaque piece there covers its own edge.
    if (hasLayer)
        for (const DrawPiece& piece : pieces)
            if (piece.inLayer) {
                DrawPiece blended = piece;
                blended.batch.opaque = false;
                append(blended, indices, layerBatchList);
            }
    placed.resize(placedCount);
    indices.swap(placed);
}

void Batcher::append(const DrawPiece& piece, std::span<const std::uint32_t> indices,
                     std::vector<DrawBatch>& batches) {
    const auto count = static_cast<std::size_t>(piece.batch.indexCount);
    if (placedCount + count > placed.size())
        placed.resize(placedCount + count);
    std::copy_n(indices.data() + piece.firstIndex, count, placed.data() + placedCount);
    placedCount += count;
    const DrawBatch& batch = piece.batch;
    DrawBatch* last = batches.empty() ? nullptr : &batches.back();
    if (last && joinsBatch(*last, batch)) {
        last->indexCount += batch.indexCount;
        last->magnified &= batch.magnified;
        if (last->texelLevel != batch.texelLevel)
            last->texelLevel = DrawBatch::noTexelLevel;
    } else {
        last = &batches.emplace_back(batch);
    }
    last->low = {std::min(last->low.x, batch.low.x), std::min(last->low.y, batch.low.y)};
    last->high = {std::max(last->high.x, batch.high.x), std::max(last->high.y, batch.high.y)};
}
