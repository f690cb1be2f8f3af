/*
 * Turns a maze's named links into a graph and moves the walker through it one vertex at a time.
 * The constructor fills the links and points, which stay as they are, while the walker's place is
 * read from the scene at each call.
 */
#include "players/puzzle/maze_map.h"

#include "games/puzzle/maze_level.h"

#include <ranges>

MazeMap::MazeMap(Play& play) : play(play) {
    for (const std::string& line : play.settings<MazeLevel>().linesNames) {
        // "3-12" gives 3, as `stoi` stops at the dash, and 12 from what follows it.
        const int from = std::stoi(line), to = std::stoi(line.substr(line.find('-') + 1));
        links[from].insert(to);
        links[to].insert(from);
    }
    for (const int vertex : std::views::keys(links))
        points[vertex] = play.find(fmt::format("node-{}", vertex))->position();
}

int MazeMap::nearest(Vec2 place) const {
    return std::ranges::min(std::views::keys(points), {},
                            [&](int vertex) { return glm::distance(point(vertex), place); });
}

// Widens the reached set by one link a round, so equal ends give 0. `to` must be connected to
// `from`, or the loop has no end.
int MazeMap::steps(int from, int to) const {
    std::set<int> reached{from};
    int count = 0;
    // Each round goes over a copy, because vertices added during it must not spread until the
    // next.
    for (; !reached.contains(to); ++count)
        for (const int vertex : std::set(reached))
            reached.insert(neighbours(vertex).begin(), neighbours(vertex).end());
    return count;
}

int MazeMap::nextOnWay(int from, int to) const {
    return std::ranges::min(neighbours(from), {}, [&](int next) { return steps(next, to); });
}

std::pair<int, int> MazeMap::linkOf(Vec2 place, Vec2 heading) const {
    std::map<float, std::pair<int, int>> byMisfit;
    for (const auto& [from, ends] : links) {
        for (const int to : ends) {
            const Vec2 way = point(to) - point(from);
            const float detour =
                glm::distance(point(from), place) + glm::distance(place, point(to)) - glm::length(way);
            // The detour is 0 for a place on the link, and the direction adds from -1, heading
            // along it, to 1, heading back. The lowest sum thus picks both the link and its order.
            byMisfit[detour - glm::dot(unit(way), unit(heading))] = {from, to};
        }
    }
    return byMisfit.begin()->second;
}

void MazeMap::stepTo(int vertex) const {
    // The longer axis decides which arrow to press.
    const Vec2 way = point(vertex) - walker();
    if (std::abs(way.x) > std::abs(way.y))
        play.tap(way.x > 0 ? "button-right" : "button-left");
    else
        play.tap(way.y > 0 ? "button-up" : "button-down");
    play.waitUntil([&] { return walker() == point(vertex); }, 3);
    play.frame();
}

// Looks up the walker's vertex before each step, so a step that ran out of time is followed by
// another try from wherever it stands.
void MazeMap::walkTo(Vec2 place) const {
    const int end = nearest(place);
    while (walkerVertex() != end)
        stepTo(nextOnWay(walkerVertex(), end));
}
