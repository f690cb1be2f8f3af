#pragma once

#include "behaviours/input/drag.h"
#include "games/puzzle/tile_puzzle.h"

/// The pieces of a picture are shuffled; one that is dropped on another changes places with it.
class GamePuzzle : public TilePuzzle {
public:
    COMPONENT(GamePuzzle, TilePuzzle)

    /// Puts each piece on the place whose index is given for it, or shuffles them without a list.
    void remixItems(const std::vector<int>& indexes = {});
    /// Of its box, failing that of its picture.
    static Vec2 GetSize(const Object& item);

protected:
    void Init() override;
    std::vector<Ref<ObjBase>> pieces() const override { return {items.begin(), items.end()}; }
    Vec3 placeOf(int piece) const override;

private:
    void shuffle();
    void putAt(int piece, Vec3 place);
    void restartGame();
    void onItemTap(int id);
    void onItemRelease(int id);
    void swapFirstOverlap();
    void storeArrangement() const;

    std::vector<Ref<ObjectDrag>> items;
};
