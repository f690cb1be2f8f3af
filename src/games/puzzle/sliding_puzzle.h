#pragma once

#include "behaviours/input/axis_drag.h"
#include "games/puzzle/piece_matrix.h"
#include "games/puzzle/tile_puzzle.h"

/// A picture with its last piece taken out: the others slide into the gap until all are in order.
/// The pieces' node must be neither scaled nor turned.
class GamePyatnashki : public TilePuzzle {
public:
    COMPONENT(GamePyatnashki, TilePuzzle)

protected:
    void Init() override;
    std::vector<Ref<ObjBase>> pieces() const override { return {items.begin(), items.end()}; }
    Vec3 placeOf(int piece) const override;

private:
    void initMatrix();
    void shuffleFromSolved();
    /// Gives each piece its axis. Only those beside the gap can be touched.
    void checkMatrix();
    void onItemTap(int id);
    void onItemRelease(int id);
    void slideIntoGap(ObjectDragAxis& item);
    void onItemBack(int id);

    std::vector<Ref<ObjectDragAxis>> items;
    MatrixObjs matrix;
};
