/*
 * Compares DepthOrder with a plain stable sort over a run of 30 random pictures. One DepthOrder
 * serves them all, so whatever it keeps from the last picture has to cope with changed depths and
 * with more or fewer pieces.
 */
#include "engine/base/random.h"
#include "engine/render/depth_order.h"

#include <gmock/gmock.h>

TEST(DepthOrder, PutsPiecesDeepestFirstAndEqualDepthsInTheOrderOfAdding) {
    // Pictures of pieces at a few depths, mostly in the order of the last picture: some of them
    // change depth, and pieces come and go.
    Random::seed(5);
    DepthOrder order;
    // Forty pieces share a handful of whole depths, so there are many ties to test the order of
    // adding.
    std::vector<float> depths(40);
    for (float& depth : depths)
        depth = static_cast<float>(Random::integer(0, 4));
    for (int picture = 0; picture < 30; ++picture) {
        if (picture % 3 == 1)
            depths[Random::integer(0, static_cast<int>(depths.size()))] =
                static_cast<float>(Random::integer(0, 4));
        if (picture % 5 == 2)
            depths.push_back(static_cast<float>(Random::integer(0, 4)));
        if (picture % 7 == 3)
            depths.erase(depths.begin() + Random::integer(0, static_cast<int>(depths.size())));
        std::vector<DrawPiece> pieces(depths.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            pieces[i].depth = depths[i];
            pieces[i].mesh = static_cast<int>(i);
        }
        std::vector<DrawPiece> expected = pieces;
        // The stable sort keeps equal depths in the order of adding, which the mesh numbers
        // record. Comparing those numbers therefore also catches two pieces of the same depth that
        // changed places.
        std::ranges::stable_sort(expected, std::greater{}, &DrawPiece::depth);
        order.sort(pieces);
        ASSERT_TRUE(std::ranges::equal(pieces, expected, {}, &DrawPiece::mesh, &DrawPiece::mesh))
            << "picture " << picture;
    }
}
