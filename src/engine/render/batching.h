#pragma once

#include "engine/render/draw_pieces.h"

#include <vector>

/// Makes the batches of a picture from its pieces, in the order of drawing: the opaque ones first,
/// front to back, unblended, so that what they hide is never painted; then the blended ones, back to
/// front. Neighbours drawn alike join, and each piece's indices are placed once, in that order.
class Batcher {
public:
    /// The pieces lie back to front, and their indices in `indices`, which this replaces by those of
    /// the batches: the picture's first, then those of the pieces in the still layer, if `hasLayer`.
    void make(std::span<const DrawPiece> pieces, bool hasLayer, std::vector<std::uint32_t>& indices);
    /// Leaves the picture without batches until the next are made; the layer's stay, since the list's
    /// layer shows them.
    void clear();

    std::span<const DrawBatch> batches() const { return batchList; }
    /// The still layer's, which are blended over nothing, in order.
    std::span<const DrawBatch> layerBatches() const { return layerBatchList; }
    /// Of the picture's, the first so many.
    int opaqueCount() const { return opaqueBatches; }

private:
    void append(const DrawPiece& piece, std::span<const std::uint32_t> indices,
                std::vector<DrawBatch>& batches);

    std::vector<DrawBatch> batchList, layerBatchList;
    int opaqueBatches = 0;
    std::vector<DrawPiece> solidPieces; ///< Room for ordering the opaque ones.
    std::vector<std::uint32_t> placed;  ///< Room for the indices in the order of drawing.
    std::size_t placedCount = 0;        ///< Of those.
};
