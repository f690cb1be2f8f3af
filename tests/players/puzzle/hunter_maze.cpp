/*
 * Steers the walker past moving hunters by planning a few steps ahead and replanning after every
 * step. Each round builds a fresh `Danger` from where the hunters are and head, scores staying and
 * each open neighbour by `leeway` and by the way to the prize, and makes the best move. The losing
 * player walks at a hunter instead.
 */
#include "games/puzzle/hunter_maze.h"

#include "players/puzzle/maze_map.h"

namespace {

constexpr float never = 1000;
constexpr float secondsPerStep = 1.3f;

/// How soon a hunter could be at each vertex, whichever turns it takes.
class Danger {
public:
    // Two sightings a frame apart show which way each hunter heads. That frame also lets the game
    // go on when `slipPast` decides to stay put.
    Danger(Play& play, const MazeMap& map)
        : map(map), speed(play.settings<GameLabirinthHunters>().hunterSpeed) {
        std::vector<std::pair<Ref<Object>, Vec2>> seen;
        for (const Ref<Object>& hunter : play.tagged("OBSTACLE"))
            seen.emplace_back(hunter, hunter->position());
        play.frame();
        for (const auto& [hunter, before] : seen) {
            const Vec2 place = hunter->position();
            const auto [from, to] = map.linkOf(place, place - before);
            // Stored with the smaller number first, so that a link is busy in both directions.
            busyLinks.insert(std::minmax(from, to));
            spread(from, to, flightTime(place, to));
        }
    }

    float at(int vertex) const { return soonest.contains(vertex) ? soonest.at(vertex) : never; }
    bool isBusy(int from, int to) const { return busyLinks.contains(std::minmax(from, to)); }

private:
    // The times along the two axes add up, as each has its own speed.
    float flightTime(Vec2 place, int vertex) const {
        const Vec2 seconds = glm::abs(map.point(vertex) - place) / speed;
        return seconds.x + seconds.y;
    }

    // Follows every way a hunter could take and keeps the earliest arrival at each vertex. It
    // turns back only at a dead end, and the horizon ends what would otherwise circle forever.
    void spread(int from, int vertex, float seconds) {
        constexpr float horizon = 15;
        soonest[vertex] = std::min(at(vertex), seconds);
        for (const int next : map.neighbours(vertex))
            if (seconds < horizon && (next != from || map.neighbours(vertex).size() == 1))
                spread(vertex, next, seconds + flightTime(map.point(vertex), next));
    }

    const MazeMap& map;
    Vec2 speed;
    std::map<int, float> soonest;
    std::set<std::pair<int, int>> busyLinks;
};

/// The least seconds to spare on the safest plan that is at a vertex after `steps` waits or moves.
float leeway(const MazeMap& map, const Danger& danger, int vertex, int steps) {
    constexpr int stepsPlanned = 5;
    // A hunter due in 5 seconds leaves 5 - 2 * 1.3 = 2.4 to spare after two steps.
    const float spare = danger.at(vertex) - secondsPerStep * steps;
    if (steps == stepsPlanned)
        return spare;
    // Waiting is a choice too. The best choice counts at each step, but a plan is only as good as
    // its tightest moment.
    float onwards = leeway(map, danger, vertex, steps + 1);
    for (const int next : map.neighbours(vertex))
        if (!danger.isBusy(vertex, next))
            onwards = std::max(onwards, leeway(map, danger, next, steps + 1));
    return std::min(spare, onwards);
}

// An item counts only while it lies within a unit of a vertex; when none does, the goal is the
// prize.
int stepsToPrize(Play& play, const MazeMap& map, int vertex) {
    std::set<int> steps;
    for (const Ref<Object>& item : play.childrenOf("ITEMS"))
        if (const int home = map.nearest(item->position());
            distanceXY(item->position(), {map.point(home), 0}) < 1)
            steps.insert(map.steps(vertex, home));
    return steps.empty() ? map.steps(vertex, map.goal()) : *steps.begin();
}

void slipPast(Play& play) {
    constexpr float enoughLeeway = 0.5f;
    const MazeMap map(play);
    while (true) {
        const Danger danger(play, map);
        const int here = map.walkerVertex();
        // Pairs compare by their first part first. Spares of 2 and 0.9 seconds are both cut to
        // 0.5, so the shorter way decides; below 0.5 the safer vertex wins however far it is.
        const auto merit = [&](int vertex) {
            const float spare = leeway(map, danger, vertex, 1);
            return std::pair(std::min(spare, enoughLeeway), -stepsToPrize(play, map, vertex));
        };
        int best = here;
        // A neighbour must be strictly better, so on a tie the walker waits.
        for (const int next : map.neighbours(here))
            if (!danger.isBusy(here, next) && merit(next) > merit(best))
                best = next;
        if (best != here)
            map.stepTo(best);
    }
}

// On the hunter's own vertex `nextOnWay` still names a neighbour, so the walker keeps moving.
void chaseHunters(Play& play) {
    const MazeMap map(play);
    while (true)
        map.stepTo(
            map.nextOnWay(map.walkerVertex(), map.nearest(play.tagged("OBSTACLE").front()->position())));
}

const Player player("GameLabirinthHunters", slipPast, chaseHunters);

} // namespace
