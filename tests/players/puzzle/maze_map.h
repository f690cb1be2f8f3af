#pragma once

#include "playing/play.h"

#include <map>
#include <set>

/// A maze's paths as a player sees them. Vertices go by their numbers.
class MazeMap {
public:
    explicit MazeMap(Play& play);

    Vec2 point(int vertex) const { return points.at(vertex); }
    const std::set<int>& neighbours(int vertex) const { return links.at(vertex); }
    int goal() const { return points.rbegin()->first; }
    int nearest(Vec2 place) const;
    int walkerVertex() const { return nearest(walker()); }
    /// Links on the shortest way.
    int steps(int from, int to) const;
    int nextOnWay(int from, int to) const;
    /// The link that something is on, the vertex it comes from first.
    std::pair<int, int> linkOf(Vec2 place, Vec2 heading) const;

    /// Presses the arrow towards a neighbouring vertex, and waits until the walker is there.
    void stepTo(int vertex) const;
    void walkTo(Vec2 place) const;

private:
    Vec2 walker() const { return play.find("WALKER")->position(); }

    Play& play;
    std::map<int, Vec2> points;
    std::map<int, std::set<int>> links;
};
