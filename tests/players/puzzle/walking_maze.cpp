/*
 * Maps the maze, then walks to its goal once.
 */
#include "players/puzzle/maze_map.h"

namespace {

void walkToGoal(Play& play) {
    const MazeMap map(play);
    map.walkTo(map.point(map.goal()));
}

const Player player("GameLabirinth", walkToGoal);

} // namespace
