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
/// A column leaves out empty rows only where there are this many together, which are worth the
/// further triangles, and leaves out no more than so many such gaps.
constexpr int leastGap = 32;
constexpr std::size_t mostGaps = 3;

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

/// A column of the picture, and which of its rows have a painted pixel within `filterMargin` of it
/// across: those left and right of the column count too.
struct Column {
    int left, right;
    std::vector<bool> painted; ///< For each row of the frame.

    Column joined(const Column& other) const {
        Column both{left, other.right, painted};
        for (std::size_t row = 0; row < painted.size(); ++row)
            if (other.painted[row])
                both.painted[row] = true;
        return both;
    }

    /// Runs of the rows that lie within `filterMargin` of a painted one, in rows of the frame from
    /// the top. Rows of empty air between are left out where there are at least `leastGap` of them
    /// together, such as those between a wood's trunks, but in no more than `mostGaps` places, the
    /// highest first.
    std::vector<Bounds> runs() const {
        constexpr int m = filterMargin;
        const int rows = static_cast<int>(painted.size());
        std::vector<Bounds> found;
        for (int row = 0; row < rows; ++row)
            if (painted[row]) {
                const int top = std::max(row - m, 0), bottom = std::min(row + 1 + m, rows);
                if (!found.empty() && top <= found.back().high)
                    found.back().high = bottom;
                else
                    found.push_back({top, bottom});
            }
        // Joins the runs across the narrowest gaps, until the gaps are few and each is high enough.
        for (;;) {
            std::size_t narrowest = 0;
            for (std::size_t i = 1; i + 1 < found.size(); ++i)
                if (found[i + 1].low - found[i].high < found[narrowest + 1].low - found[narrowest].high)
                    narrowest = i;
            if (found.size() < 2 || (found.size() <= mostGaps + 1 &&
                                     found[narrowest + 1].low - found[narrowest].high >= leastGap))
                break;
            found[narrowest].high = found[narrowest + 1].high;
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
        }
        return found;
    }

    int area() const {
        int rows = 0;
        for (const Bounds& run : runs())
            rows += run.high - run.low;
        return rows * (right - left);
    }
};

/// Columns, each in runs of the rows that have a painted pixel within `filterMargin` of it,
/// neighbours joined while there are too many, or where that adds little.
std::vector<Slot> coversOf(const Bitmap& texture, const Slot& area) {
    constexpr int m = filterMargin;
    std::vector<Column> columns;
    for (int left = area.x; left < area.x + area.width; left += coverColumn) {
        Column column{left, std::min(left + coverColumn, area.x + area.width),
                      std::vector<bool>(area.height)};
        bool any = false;
        for (int row = 0; row < area.height; ++row)
            for (int x = std::max(left - m, area.x); x < std::min(column.right + m, area.x + area.width); ++x)
                if (texture.at(x, area.y + row).a != 0) {
                    column.painted[row] = any = true;
                    break;
                }
        // An empty column parts its neighbours, which then share no edge.
        if (any)
            columns.push_back(std::move(column));
    }
    const auto growth = [&](std::size_t i) {
        const Column& a = columns[i];
        const Column& b = columns[i + 1];
        return a.right == b.left ? a.joined(b).area() - a.area() - b.area() : INT_MAX;
    };
    for (;;) {
        std::size_t best = columns.size();
        int least = INT_MAX;
        for (std::size_t i = 0; i + 1 < columns.size(); ++i)
            if (const int grows = growth(i); grows != INT_MAX && (best == columns.size() || grows < least))
                best = i, least = grows;
        const bool worth =
            best < columns.size() && (columns.size() > mostCovers || least < coverColumn * coverColumn);
        if (!worth)
            break;
        columns[best] = columns[best].joined(columns[best + 1]);
        columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    // Parted columns that are still too many are not worth their triangles.
    if (columns.size() > mostCovers)
        return {};
    std::vector<Slot> covers;
    for (const Column& column : columns)
        for (const Bounds& run : column.runs())
            covers.push_back({column.left, area.y + run.low, column.right - column.left, run.high - run.low});
    return covers;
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
