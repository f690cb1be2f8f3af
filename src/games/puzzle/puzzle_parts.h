#pragma once

// What puzzles of different kinds have in common.

#include "engine/physics/collider.h"
#include "games/common/touchable.h"

#include <vector>

/// The button that ends a solved puzzle, so that the picture can be looked at for any time first.
class FinishButton {
public:
    /// Makes the node touchable and hides it. A puzzle without a button passes an empty handle.
    void bind(Ref<Object> node, Callback<int> onTap);
    explicit operator bool() const { return static_cast<bool>(button); }

    void show() const;
    /// It fades, and takes no second tap.
    void dismiss() const;

private:
    Ref<Object> button;
};

/// Switches the colliders of pieces, given by a component of each. Empty slots are passed over.
template <class Piece>
void setTouchable(const std::vector<Ref<Piece>>& pieces, bool touchable) {
    for (const Ref<Piece>& piece : pieces)
        if (piece)
            setTouchable(piece->object(), touchable);
}

/// The index of the piece whose object has that id; -1 when there is none.
template <class Piece>
int indexOfPiece(const std::vector<Ref<Piece>>& pieces, int id) {
    for (int i = 0; i < std::ssize(pieces); ++i)
        if (pieces[i] && pieces[i]->object().id() == id)
            return i;
    return -1;
}

/// An active copy of `prototype` as a child in the middle of `piece`, at a local depth.
Ref<Object> addLayer(Object& piece, const Object& prototype, float depth);
