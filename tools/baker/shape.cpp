#include "shape.h"

#include <algorithm>
#include <climits>

namespace baker {
namespace {

/// Solid areas are found on a grid of cells of this many pixels a side, as the largest rectangles
/// of solid cells, at most this many, and none of fewer cells than this.
constexpr int cellSide = 4;
constexpr int mostSolids = 64;
constexpr int leastSolidCells = 16;
/// Columns of covers start this many pixels wide; neighbours join until there are at most so many.
constexpr int coverColumn = 32;
constexpr int mostCovers = 24;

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
                 {},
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

/// Columns, each from the first row to the last that has a painted pixel within `filterMargin` of
/// it, neighbours joined while there are too many, or where that adds little.
std::vector<Slot> coversOf(const Bitmap& texture, const Slot& area) {
    constexpr int m = filterMargin;
    std::vector<Slot> columns;
    for (int left = area.x; left < area.x + area.width; left += coverColumn) {
        const int right = std::min(left + coverColumn, area.x + area.width);
        int top = INT_MAX, bottom = INT_MIN;
        for (int row = area.y; row < area.y + area.height; ++row)
            for (int column = std::max(left - m, area.x); column < std::min(right + m, area.x + area.width);
                 ++column)
                if (texture.at(column, row).a != 0) {
                    top = std::min(top, row - m);
                    bottom = std::max(bottom, row + 1 + m);
                }
        if (top > bottom)
            continue;
        top = std::max(top, area.y);
        bottom = std::min(bottom, area.y + area.height);
        // An empty column parts its neighbours, which then share no edge.
        columns.push_back({left, top, right - left, bottom - top});
    }
    const auto joined = [](const Slot& a, const Slot& b) {
        const int top = std::min(a.y, b.y), bottom = std::max(a.y + a.height, b.y + b.height);
        return Slot{a.x, top, b.x + b.width - a.x, bottom - top};
    };
    const auto growth = [&](std::size_t i) {
        const Slot& a = columns[i];
        const Slot& b = columns[i + 1];
        const Slot both = joined(a, b);
        const bool touch = a.x + a.width == b.x;
        return touch ? both.width * both.height - a.width * a.height - b.width * b.height : INT_MAX;
    };
    for (;;) {
        std::size_t best = columns.size();
        for (std::size_t i = 0; i + 1 < columns.size(); ++i)
            if (growth(i) != INT_MAX && (best == columns.size() || growth(i) < growth(best)))
                best = i;
        const bool worth = best < columns.size() &&
                           (columns.size() > mostCovers || growth(best) < coverColumn * coverColumn);
        if (!worth)
            break;
        columns[best] = joined(columns[best], columns[best + 1]);
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    // Parted columns that are still too many are not worth their triangles.
    if (columns.size() > mostCovers)
        return {};
    return columns;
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
    shape->covers = coversOf(texture, area);
    return shape;
}

} // namespace baker
