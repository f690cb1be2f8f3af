#pragma once

#include "engine/scene/object.h"

#include <string>
#include <vector>

/// The board of a sliding puzzle: a grid of objects with one empty cell. Columns count to the right
/// and rows downwards; objects are given row by row from the top left.
class MatrixObjs {
public:
    MatrixObjs() = default;
    /// As many columns and rows as the objects have different x and y.
    explicit MatrixObjs(const std::vector<Ref<Object>>& objs);
    MatrixObjs(int columns, int rows, const std::vector<Ref<Object>>& objs) { Init(columns, rows, objs); }
    MatrixObjs(int columns, int rows, const std::vector<Ref<Component>>& components);

    /// Objects for which there is no cell are left out.
    void Init(int columns, int rows, const std::vector<Ref<Object>>& objs);

    // Outside the board there is nothing, and nothing can be put.
    Ref<Object> GetObject(int x, int y) const { return contains(x, y) ? matrix[x][y] : nullptr; }
    void SetObject(int x, int y, Ref<Object> obj);
    /// Exchanges two objects in the grid and in the scene.
    void SwitchObjects(int x1, int y1, int x2, int y2);
    /// Column and row, or (-1, -1). An empty handle finds an empty cell.
    Vec2 GetPos(Ref<Object> obj) const;

    /// The whole slide into the empty cell, in scene units; zero for a piece that cannot move.
    Vec2 GetFreeDir(Ref<Object> obj) const;
    Vec2 GetFreeDir(int x, int y) const;
    bool IsMovable(int x, int y) const { return GetFreeDir(x, y) != Vec2(0); }
    /// A neighbour of the cell that can slide; failing that the cell itself.
    Vec2 GetRandomPos(int x, int y) const;
    /// Shuffles the objects by legal slides, so the board can always be solved. It may even be.
    void Remix();

    std::string ToString() const;

private:
    bool contains(int x, int y) const { return x >= 0 && x < nx && y >= 0 && y < ny; }
    float distanceToEmptyCell(const Object& piece, int x, int y, bool vertical) const;

    std::vector<std::vector<Ref<Object>>> matrix; ///< By column, then row.
    int nx = 0;
    int ny = 0;
};
