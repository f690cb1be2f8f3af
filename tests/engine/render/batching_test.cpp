/*
 * Feeds hand-made pieces to a Batcher and checks in which order their indices come out and which
 * pieces share a draw call. Each piece writes its own number into its indices, so drawnPieces can
 * read the order back from the rearranged list, while indexCounts shows how the batches were cut.
 * The pieces are listed from back to front, and make reorders the indices in place, so each test
 * hands it a copy.
 */
#include "engine/render/batching.h"

#include <gmock/gmock.h>

namespace {

/// One triangle a piece, whose indices name the piece: 10 times its number, and the two after.
struct Pieces {
    std::vector<DrawPiece> list;
    std::vector<std::uint32_t> indices;

    // The number is taken before the piece is added, so it equals the piece's place in the list.
    // The box runs from number to number + 1 in x, which makes a joined box easy to check. The
    // reference returned holds until the next add, which may move the list.
    DrawPiece& add(const Texture* texture, bool opaque = false) {
        const int number = static_cast<int>(list.size());
        DrawPiece& piece = list.emplace_back();
        piece.depth = 0;
        piece.mesh = number;
        piece.firstIndex = static_cast<int>(indices.size());
        piece.batch = {texture, 0, 0, 3};
        piece.batch.opaque = opaque;
        piece.batch.low = Vec2(number, 0);
        piece.batch.high = Vec2(number + 1, 1);
        for (std::uint32_t k = 0; k < 3; ++k)
            indices.push_back(static_cast<std::uint32_t>(number) * 10 + k);
        return piece;
    }
};

/// The pieces whose indices the batches draw, in order.
std::vector<int> drawnPieces(std::span<const std::uint32_t> indices) {
    std::vector<int> pieces;
    // The first index of each triangle is enough: piece 3 has 30, 31 and 32, and 30 / 10 gives 3.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        pieces.push_back(static_cast<int>(indices[i] / 10));
    return pieces;
}

std::vector<int> indexCounts(std::span<const DrawBatch> batches) {
    std::vector<int> counts;
    for (const DrawBatch& batch : batches)
        counts.push_back(batch.indexCount);
    return counts;
}

// These addresses tell two textures apart but point at nothing, so they may be compared and never
// read.
const Texture* const first = reinterpret_cast<const Texture*>(0x100);
const Texture* const second = reinterpret_cast<const Texture*>(0x200);

} // namespace

TEST(Batching, OpaquePiecesComeFirstFrontToBackThenTheBlendedBackToFront) {
    Pieces pieces;
    pieces.add(first);
    pieces.add(first, true);
    pieces.add(second);
    pieces.add(second, true);
    pieces.add(first);
    std::vector<std::uint32_t> indices = pieces.indices;
    Batcher batcher;
    batcher.make(pieces.list, false, indices);

    // The opaque pieces 1 and 3 come out in reverse, nearest first, and the blended 0, 2 and 4
    // keep their order. Pieces 1 and 0 are then neighbours with the same texture, but one is
    // opaque and the other blended, so they stay two batches.
    EXPECT_THAT(drawnPieces(indices), testing::ElementsAre(3, 1, 0, 2, 4));
    ASSERT_EQ(batcher.batches().size(), 5u) << "neighbours of other textures, or drawn otherwise, stay apart";
    EXPECT_EQ(batcher.opaqueCount(), 2);
    EXPECT_TRUE(batcher.batches()[0].opaque && batcher.batches()[1].opaque && !batcher.batches()[2].opaque);
    EXPECT_EQ(batcher.batches()[0].texture, second);
}

TEST(Batching, NeighboursJoinWhateverTheirSamplingUnlessOpaque) {
    // A blended batch of sharp and mipmapped pieces is read with mipmaps, and one of two texel levels
    // from neither; opaque pieces part where their sampling does.
    Pieces pieces;
    pieces.add(first, true).batch.texelLevel = 0;
    pieces.add(first, true).batch.texelLevel = 1;
    pieces.add(first).batch.magnified = true;
    pieces.add(first).batch.texelLevel = 0;
    pieces.add(first).batch.texelLevel = 1;
    pieces.add(first).batch.cutoff = 0.5f;
    pieces.add(first).batch.showsLayer = true;
    std::vector<std::uint32_t> indices = pieces.indices;
    Batcher batcher;
    batcher.make(pieces.list, false, indices);

    // The opaque pieces 1 and 0 differ in texel level and stay apart. The blended 2, 3 and 4 join
    // into 9 indices, while the cutoff of piece 5 and the showsLayer of piece 6 each force a batch
    // of their own.
    EXPECT_THAT(indexCounts(batcher.batches()), testing::ElementsAre(3, 3, 9, 3, 3));
    const DrawBatch& joined = batcher.batches()[2];
    EXPECT_FALSE(joined.magnified);
    EXPECT_EQ(joined.texelLevel, DrawBatch::noTexelLevel);
    EXPECT_EQ(Vec2(joined.low), Vec2(2, 0)) << "its box holds its pieces'";
    EXPECT_EQ(Vec2(joined.high), Vec2(5, 1));
}

TEST(Batching, TooManyDrawCallsFrontToBackGroupTheOpaqueOnesByTexture) {
    // Opaque pieces of two textures in turn: front to back, each is a call of its own.
    for (const int count : {24, 26}) {
        Pieces pieces;
        for (int i = 0; i < count; ++i)
            pieces.add(i % 2 == 0 ? first : second, true);
        std::vector<std::uint32_t> indices = pieces.indices;
        Batcher batcher;
        batcher.make(pieces.list, false, indices);
        if (count <= 25) {
            EXPECT_EQ(batcher.batches().size(), static_cast<std::size_t>(count));
            // Within the limit the nearest piece, which is the last added, is drawn first.
            EXPECT_EQ(drawnPieces(indices).front(), count - 1);
        } else {
            // With 26 pieces each texture has 13, which makes 39 indices a batch. Piece 25 is the
            // nearest but belongs to the second texture, whose batch comes later, so the drawing
            // starts with piece 24.
            EXPECT_THAT(indexCounts(batcher.batches()), testing::ElementsAre(3 * count / 2, 3 * count / 2));
            // Within a texture they stay front to back.
            EXPECT_EQ(drawnPieces(indices).front(), count - 2);
        }
    }
}

TEST(Batching, ThePiecesOfTheStillLayerAreBlendedAfterThePicture) {
    Pieces pieces;
    pieces.add(first, true).inLayer = true;
    pieces.add(first).inLayer = true;
    pieces.add(second);
    std::vector<std::uint32_t> indices = pieces.indices;
    Batcher batcher;
    // The flag turns the still layer on. Its pieces follow the picture's in the same index list
    // but are listed in batches of their own.
    batcher.make(pieces.list, true, indices);

    EXPECT_THAT(drawnPieces(indices), testing::ElementsAre(2, 0, 1));
    ASSERT_EQ(batcher.batches().size(), 1u);
    ASSERT_EQ(batcher.layerBatches().size(), 1u);
    // In the layer a piece marked opaque is blended like the rest, so piece 0 keeps its place and
    // joins piece 1 in one batch of 6 indices.
    EXPECT_FALSE(batcher.layerBatches()[0].opaque);
    EXPECT_EQ(batcher.layerBatches()[0].indexCount, 6);
}
