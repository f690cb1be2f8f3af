#include "shape.h"

#include <algorithm>
#include <climits>

namespace baker {
namespace {

/// Solid areas are found in bands of about this many rows, and at most this many bands.
constexpr int bandRows = 32;
constexpr int mostBands = 8;
/// Narrower solid areas are not worth their triangles; a strip of sky may be stretched across the screen.
constexpr int leastSolidSide = 2;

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

/// The widest run of columns whose pixels are opaque from `top` to `bottom`, less the margin.
std::optional<Slot> solidIn(const Bitmap& texture, const Slot& area, int top, int bottom) {
    constexpr int m = filterMargin;
    if (top - m < area.y || bottom + m > area.y + area.height)
        return {};
    const auto isOpaque = [&](int column) {
        for (int row = top - m; row < bottom + m; ++row)
            if (texture.at(column, row).a != 255)
                return false;
        return true;
    };
    int bestStart = 0, bestLength = 0;
    for (int column = area.x, start = area.x; column <= area.x + area.width; ++column) {
        if (column < area.x + area.width && isOpaque(column))
            continue;
        if (column - start > bestLength)
            bestStart = start, bestLength = column - start;
        start = column + 1;
    }
    const int width = bestLength - 2 * m;
    if (width < leastSolidSide)
        return {};
    return Slot{bestStart + m, top, width, bottom - top};
}

} // namespace

std::optional<Shape> shapeOf(const Bitmap& texture, const Slot& area) {
    std::optional<Shape> shape = octagonOf(texture, area);
    if (!shape)
        return {};
    // Within the margin of the area's edge lies what filtering would take from its neighbours.
    const int first = std::max(shape->top, area.y + filterMargin);
    const int rows = std::min(shape->bottom, area.y + area.height - filterMargin) - first;
    const int bands = std::clamp(rows / bandRows, 1, mostBands);
    for (int band = 0; band < bands; ++band) {
        const int top = first + rows * band / bands, bottom = first + rows * (band + 1) / bands;
        if (bottom - top < leastSolidSide)
            continue;
        if (const std::optional<Slot> solid = solidIn(texture, area, top, bottom))
            shape->solids.push_back(*solid);
    }
    return shape;
}

} // namespace baker
