/*
 * Keeps the grid of a sliding puzzle in step with the places of its objects in the scene. The grid
 * knows only who is in which cell; distances are read from the objects themselves, so the spacing
 * is stored nowhere. GetFreeDir is the base of the rest: IsMovable asks whether its slide is zero,
 * GetRandomPos looks for a movable neighbour, and Remix makes such slides again and again from the
 * hole.
 */
#include "games/puzzle/piece_matrix.h"

#include "engine/base/random.h"

#include <set>

namespace {

using Cell = glm::ivec2;

// Steps in the grid, whose rows count downwards.
constexpr Cell right{1, 0}, below{0, 1}, left{-1, 0}, above{0, -1};

} // namespace

// Coordinates are compared exactly, so the objects of a column must share the very same x, and
// those of a row the same y. The 8 pieces of a 3 by 3 board still give 3 and 3.
MatrixObjs::MatrixObjs(const std::vector<Ref<Object>>& objs) {
    std::set<float> xs, ys;
    for (const Ref<Object>& obj : objs) {
        xs.insert(obj->position().x);
        ys.insert(obj->position().y);
    }
    Init(static_cast<int>(xs.size()), static_cast<int>(ys.size()), objs);
}

MatrixObjs::MatrixObjs(int columns, int rows, const std::vector<Ref<Component>>& components) {
    std::vector<Ref<Object>> objs;
    for (const Ref<Component>& component : components)
        objs.push_back(component->object());
    Init(columns, rows, objs);
}

void MatrixObjs::Init(int columns, int rows, const std::vector<Ref<Object>>& objs) {
    nx = columns;
    ny = rows;
    matrix.assign(nx, std::vector<Ref<Object>>(ny));
    // With 3 columns, index 7 goes to column 1, row 2, so 8 objects leave (2, 2) empty.
    for (int i = 0; i < std::ssize(objs) && i < nx * ny; ++i)
        matrix[i % nx][i / nx] = objs[i];
    Log::debug("matrix size = {} : {}", nx, ny);
}

void MatrixObjs::SetObject(int x, int y, Ref<Object> obj) {
    if (contains(x, y))
        matrix[x][y] = obj;
}

void MatrixObjs::SwitchObjects(int x1, int y1, int x2, int y2) {
    const Ref<Object> first = GetObject(x1, y1), second = GetObject(x2, y2);
    if (!first || !second)
        return;
    std::swap(matrix[x1][y1], matrix[x2][y2]);
    const Vec3 place = first->position();
    first->setPosition(second->position());
    second->setPosition(place);
}

Vec2 MatrixObjs::GetPos(Ref<Object> obj) const {
    for (int x = nx - 1; x >= 0; --x)
        for (int y = 0; y < ny; ++y)
            if (matrix[x][y].get() == obj.get())
                return {x, y};
    return {-1, -1};
}

Vec2 MatrixObjs::GetFreeDir(Ref<Object> obj) const {
    // An object that is not on the board gives (-1, -1), for which the other overload returns
    // zero.
    const Cell cell = GetPos(obj);
    return GetFreeDir(cell.x, cell.y);
}

Vec2 MatrixObjs::GetFreeDir(int x, int y) const {
    const Ref<Object> piece = GetObject(x, y);
    if (!piece)
        return {};
    for (const Cell& step : {above, below, left, right}) {
        const Cell to = Cell(x, y) + step;
        // The row step changes its sign, because the scene's y goes up: a hole below, step (0, 1),
        // gives a slide of (0, -distance).
        if (contains(to.x, to.y) && !GetObject(to.x, to.y))
            return Vec2(step.x, -step.y) * distanceToEmptyCell(*piece, to.x, to.y, step.y != 0);
    }
    return {};
}

/// An empty cell has no position of its own, so a piece beside it tells where its row or column is.
float MatrixObjs::distanceToEmptyCell(const Object& piece, int x, int y, bool vertical) const {
    const Cell aside = vertical ? right : below;
    // For a piece at (2, 1) above the hole (2, 2) of a 3 by 3 board, (3, 2) is outside, so (1, 2)
    // tells the height of the row. With no witness on either side the distance is 0, and the piece
    // counts as immovable.
    Ref<Object> witness = GetObject(x + aside.x, y + aside.y);
    if (!witness)
        witness = GetObject(x - aside.x, y - aside.y);
    const Vec3 way = witness ? witness->position() - piece.position() : Vec3();
    return std::abs(vertical ? way.y : way.x);
}

Vec2 MatrixObjs::GetRandomPos(int x, int y) const {
    constexpr Cell sides[] = {right, below, left, above};
    const int first = Random::integer(0, 5); // The right side comes first twice as often.
    for (int turn = 0; turn < 4; ++turn)
        if (const Cell cell = Cell(x, y) + sides[(first + turn) % 4]; IsMovable(cell.x, cell.y))
            return cell;
    return {x, y};
}

void MatrixObjs::Remix() {
    Cell hole;
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            if (!matrix[x][y])
                hole = {x, y};

    // A 3 by 3 board gets 18 to 22 steps.
    const int count = floorToInt(Random::real(2.0f * nx * ny, 2.5f * nx * ny));
    Log::debug("mix count={}", count);
    for (int step = 0; step < count; ++step) {
        const Cell from = GetRandomPos(hole.x, hole.y);
        // GetRandomPos gives back the hole itself when no neighbour can slide.
        if (!IsMovable(from.x, from.y))
            continue;
        // The object moves before the swap, because GetFreeDir needs the grid in which the hole is
        // still beside it.
        GetObject(from.x, from.y)->moveBy({GetFreeDir(from.x, from.y), 0});
        std::swap(matrix[from.x][from.y], matrix[hole.x][hole.y]);
        hole = from;
    }
}

std::string MatrixObjs::ToString() const {
    std::string text = "matrix[\n";
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            text += (matrix[x][y] ? matrix[x][y]->name() : "null") + (x < nx - 1 ? ", " : "\n");
    return ny > 0 ? text + "]" : text;
}
