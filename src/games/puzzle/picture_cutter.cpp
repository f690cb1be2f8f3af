/*
 * Cuts a picture into tile objects that share its material and differ in their texture
 * coordinates. The tiles are left loose or, through cutPiece, gathered into groups; position and
 * texture window both come from cellOf, which turns a number counted from 1 into a column and row.
 */
#include "games/puzzle/picture_cutter.h"

#include "core/sprites/sprite_2d.h"
#include "core/sprites/sprite_texture_map_2d.h"

REGISTER_COMPONENT(PictureCutter);

void PictureCutter::whenCreated() {
    picture->ensureMesh();
    if (pieces.empty())
        for (int number = 1; number <= columns * rows; ++number)
            cutTile(number);
    for (int i = 0; i < std::ssize(pieces); ++i)
        cutPiece(i + 1, pieces[i]);
}

Vec2 PictureCutter::tileSize() const {
    return picture->getSize() / Vec2(columns, rows);
}

Vec2 PictureCutter::cellOf(int number) const {
    // With 3 columns, number 6 gives column 5 % 3 = 2 and row 5 / 3 = 1.
    return {(number - 1) % columns, (number - 1) / columns};
}

Vec3 PictureCutter::placeOf(int number) const {
    // In a 3 by 3 grid, tile 1 lies (-1, -1) tiles from the middle. Its y is then negated, because
    // rows count down while the scene's y goes up.
    const Vec2 fromMiddle = (cellOf(number) - Vec2(columns - 1, rows - 1) / 2.0f) * tileSize();
    return {fromMiddle.x, -fromMiddle.y, 0};
}

Ref<Object> PictureCutter::cutTile(int number) const {
    const auto tile = Object::create(fmt::format("tile-{}", number), object());
    tile->setLocalPosition(placeOf(number));
    tile->add<MeshRenderer>()->material = picture->object().get<MeshRenderer>()->material;

    const Rect whole = picture->textureCoords;
    const Vec2 extent = whole.size() / Vec2(columns, rows);
    // Counted from the picture's own corner, so the picture may be just a part of its texture.
    const Vec2 corner = Vec2(whole.x, whole.y) + cellOf(number) * extent;
    const auto window = tile->add<Sprite2D>();
    window->size = tileSize();
    window->textureCoords = {corner.x, corner.y, extent.x, extent.y};
    window->Redraw();
    return tile;
}

void PictureCutter::cutPiece(int number, const std::vector<int>& tiles) const {
    const auto piece = Object::create(fmt::format("piece-{}", number), object());
    // The group must not be empty, or at() throws.
    piece->setLocalPosition(placeOf(tiles.at(0)));
    for (const int tile : tiles)
        cutTile(tile)->setParent(piece);
}
