#pragma once

#include "engine/scene/component.h"

#include <vector>

class SpriteTextureMap2D;

/// Fills its object with the tiles of a picture, each a window on its own part of the one drawing.
/// They are named "tile-1" and so on, row by row from the top left, and are centred on the object.
class PictureCutter : public Component {
public:
    Ref<SpriteTextureMap2D> picture;
    int columns = 3;
    int rows = 3;
    /// When given, the children are groups of these tiles instead, "piece-1" and so on. The origin
    /// of each is the middle of the tile that it lists first.
    std::vector<std::vector<int>> pieces;
    COMPONENT(PictureCutter, Component, picture, columns, rows, pieces)

protected:
    void whenCreated() override;

private:
    Vec2 tileSize() const;
    /// Column and row.
    Vec2 cellOf(int number) const;
    Vec3 placeOf(int number) const;
    Ref<Object> cutTile(int number) const;
    void cutPiece(int number, const std::vector<int>& tiles) const;
};
