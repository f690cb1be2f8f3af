/*
 * Solves a sliding puzzle by reading the board from the screen, searching for the first slide of a
 * shortest solution, dragging that tile into the gap, and reading again. Cells are numbered row by
 * row from the upper left, and positions are turned into cell numbers by the nearest centre.
 */
#include "games/puzzle/picture_cutter.h"
#include "players/puzzle/picture_looking.h"

#include "core/sprites/sprite_texture_map_2d.h"

#include <map>
#include <queue>

namespace {

/// For each cell, row by row, the cell in which its tile belongs. The gap belongs in the last.
using Board = std::vector<int>;

struct Grid {
    const PictureCutter& cutter;

    int cells() const { return cutter.columns * cutter.rows; }
    Vec2 centreOf(int cell) const {
        const Vec2 share =
            (Vec2(cell % cutter.columns, cell / cutter.columns) + 0.5f) / Vec2(cutter.columns, cutter.rows);
        // Rows count downwards while y grows upwards, hence the flip. In a 3 by 3 grid, cell 5 is
        // column 2, row 1: a third of the width right of the middle, at mid height.
        return cutter.object().toWorld({(share - 0.5f) * cutter.picture->getSize() * Vec2(1, -1), 0});
    }
    int cellAt(Vec2 point) const {
        int nearest = 0;
        for (int cell = 1; cell < cells(); ++cell)
            if (glm::distance(centreOf(cell), point) < glm::distance(centreOf(nearest), point))
                nearest = cell;
        return nearest;
    }
    bool areNeighbours(int a, int b) const {
        const int columns = cutter.columns;
        return std::abs(a % columns - b % columns) + std::abs(a / columns - b / columns) == 1;
    }
    int gapOf(const Board& board) const {
        return static_cast<int>(std::ranges::find(board, cells() - 1) - board.begin());
    }
};

Board look(const Grid& grid) {
    // Each cell starts as the gap, and the tiles overwrite all but the empty one.
    Board board(grid.cells(), grid.cells() - 1);
    for (const Ref<Object>& tile : grid.cutter.object().children())
        board[grid.cellAt(tile->position())] = grid.cellAt(homeOf(*tile));
    return board;
}

/// The cell whose tile slides first on a shortest way, found by searching back from the solved board.
int bestSlide(const Grid& grid, const Board& start) {
    Board solved = start;
    std::ranges::sort(solved);
    // Maps each board reached to the cell whose tile must slide next towards the solved board. The
    // solved board itself needs no slide, hence -1.
    std::map<Board, int> slideOn{{solved, -1}};
    for (std::queue<Board> open({solved}); !slideOn.contains(start); open.pop()) {
        // The queue runs dry only when each board reachable from the solved one has been seen, and
        // half of all arrangements are not reachable.
        if (open.empty())
            throw std::runtime_error("the tiles cannot be slid into order from where they lie");
        const int gap = grid.gapOf(open.front());
        for (int cell = 0; cell < grid.cells(); ++cell) {
            Board before = open.front();
            std::swap(before[gap], before[cell]);
            // In `before` the gap is at `cell`, so the tile to slide is the one at `gap`. With 9
            // cells, moving the solved gap from 8 to 7 stores 8. The first entry for a board is
            // the shortest, and emplace keeps it.
            if (grid.areNeighbours(gap, cell) && slideOn.emplace(before, gap).second)
                open.push(before);
        }
    }
    return slideOn[start];
}

void slideIntoOrder(Play& play) {
    dismissHint(play);
    const Grid grid{*play.find("PUZZLE")->get<PictureCutter>()};
    // The board is read anew after each slide, so a drag that did not take is planned again.
    for (Board board = look(grid); !std::ranges::is_sorted(board); board = look(grid)) {
        play.drag(grid.centreOf(bestSlide(grid, board)), grid.centreOf(grid.gapOf(board)), 400);
        play.wait(0.6f);
    }
    admireAndFinish(play);
}

const Player player("GamePyatnashki", slideIntoOrder);

} // namespace
