#include "shape.h"

#include <algorithm>
#include <climits>

namespace baker {
namespace {

/// Solid areas are found on a grid of cells of this many pixels a side, as the largest rectangles
/// of solid cells, at most this many, and none of fewer cells than this.
constexpr int cellSide = 4;
constexpr int mostSolids = 32;
constexpr int leastSolidCells = 16;

struct Bounds {
    int low = INT_MAX, high = INT_MIN;
    void add(int low_, int high_) {
        low = std::min(low, low_);
        high = std::max(high, high_);
    }
};

/// Each painted pixel is a square, widened by the margin on every side.
std::optional<Shape> octagonOf(const Bitmap& texture, const Slot& area) {
    constexpr int m = filterMargin;
    Bounds x, y, sum, difference;
    for (int row = area.y; row < area.y + area.height; ++row)
        for (int column = area.x; column < area.x + area.width; ++column) {
            if (texture.at(column, row).a == 0)
                continue;
            x.add(column - m, column + 1 + m);
            y.add(row - m, row + 1 + m);
            sum.add(column + row - 2 * m, column + row + 2 + 2 * m);
            difference.add(column - row - 1 - 2 * m, column - row + 1 + 2 * m);
        }
    if (x.low > x.high)
        return {};
    return Shape{std::max(x.low, area.x),
                 std::max(y.low, area.y),
                 std::min(x.high, area.x + area.width),
                 std::min(y.high, area.y + area.height),
                 sum.low,
                 sum.high,
                 difference.low,
                 difference.high,
                 {}};
}

/// For each cell of the area, whether its pixels, and all within `solidMargin` of them, are opaque.
/// Beyond the area lie other frames.
std::vector<std::vector<bool>> solidCells(const Bitmap& texture, const Slot& area) {
    constexpr int m = solidMargin;
    // Rows first, then columns.
    std::vector<std::vector<bool>> wide(area.height, std::vector<bool>(area.width));
    for (int y = 0; y < area.height; ++y) {
        int run = 0;
        for (int x = 0; x < area.width; ++x) {
            run = texture.at(area.x + x, area.y + y).a == 255 ? run + 1 : 0;
            // The run ending at x covers x - 2m .. x, so the pixel m before it is solid in its row.
            if (run > 2 * m)
                wide[y][x - m] = true;
        }
    }
    const int columns = area.width / cellSide, rows = area.height / cellSide;
    std::vector<std::vector<bool>> cells(rows, std::vector<bool>(columns, true));
    for (int x = 0; x < columns * cellSide; ++x) {
        int run = 0;
        std::vector<bool> solid(area.height);
        for (int y = 0; y < area.height; ++y) {
            run = wide[y][x] ? run + 1 : 0;
            if (run > 2 * m)
                solid[y - m] = true;
        }
        for (int y = 0; y < rows * cellSide; ++y)
            if (!solid[y])
                cells[y / cellSide][x / cellSide] = false;
    }
    return cells;
}

/// The largest rectangle of true cells, as a slot of cells; one of no area for none.
Slot largestRectangle(const std::vector<std::vector<bool>>& cells) {
    Slot best{};
    if (cells.empty())
        return best;
    const int columns = static_cast<int>(cells[0].size());
    std::vector<int> heights(columns + 1, 0); // The last stays 0, which empties the stack.
    std::vector<int> stack;
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        for (int column = 0; column < columns; ++column)
            heights[column] = cells[row][column] ? heights[column] + 1 : 0;
        stack.clear();
        for (int column = 0; column <= columns; ++column) {
            while (!stack.empty() && heights[stack.back()] >= heights[column]) {
                const int height = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1, width = column - left;
                if (width * height > best.width * best.height)
                    best = {left, row - height + 1, width, height};
            }
            stack.push_back(column);
        }
    }
    return best;
}

} // namespace

std::optional<Shape> shapeOf(const Bitmap& texture, const Slot& area) {
    std::optional<Shape> shape = octagonOf(texture, area);
    if (!shape)
        return {};
    std::vector<std::vector<bool>> cells = solidCells(texture, area);
    for (int i = 0; i < mostSolids; ++i) {
        const Slot found = largestRectangle(cells);
        if (found.width * found.height < leastSolidCells)
            break;
        for (int row = found.y; row < found.y + found.height; ++row)
            for (int column = found.x; column < found.x + found.width; ++column)
                cells[row][column] = false;
        shape->solids.push_back({area.x + found.x * cellSide, area.y + found.y * cellSide,
                                 found.width * cellSide, found.height * cellSide});
    }
    return shape;
}

} // namespace baker
