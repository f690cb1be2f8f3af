#include "engine/render/depth_order.h"

#include <algorithm>
#include <numeric>

void DepthOrder::sort(std::vector<DrawPiece>& pieces) {
    if (std::ranges::is_sorted(pieces, std::greater{}, &DrawPiece::depth))
        return;
    // Indices are cheaper to sort than pieces.
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return pieces[a].depth > pieces[b].depth || (pieces[a].depth == pieces[b].depth && a < b);
    };
    if (order.size() != pieces.size() || !std::ranges::is_sorted(order, before)) {
        order.resize(pieces.size());
        std::iota(order.begin(), order.end(), 0u);
        std::ranges::sort(order, before);
    }
    // In place, one cycle of the order at a time, so that each piece is moved once within memory
    // that the frame has already touched, rather than copied out to a second list.
    unplaced = order;
    for (std::uint32_t start = 0; start < unplaced.size(); ++start) {
        if (unplaced[start] == start)
            continue;
        const DrawPiece first = pieces[start];
        std::uint32_t to = start;
        for (std::uint32_t from = unplaced[to]; from != start; to = from, from = unplaced[to]) {
            pieces[to] = pieces[from];
            unplaced[to] = to;
        }
        pieces[to] = first;
        unplaced[to] = to;
    }
}

void DepthOrder::setDepths(std::span<const DrawPiece> pieces, int meshCount, std::span<DrawVertex> vertices) {
    const float step = 1.0f / static_cast<float>(meshCount + 1);
    int rank = 0;
    const DrawPiece* last = nullptr;
    for (const DrawPiece& piece : pieces) {
        if (!last || last->mesh != piece.mesh)
            ++rank;
        last = &piece;
        const float depth = 1 - static_cast<float>(rank) * step;
        for (DrawVertex& vertex : vertices.subspan(piece.firstVertex, piece.vertexCount))
            vertex.depth = depth;
    }
}
