#include "games/runner/race.h"

#include "games/runner/helm.h"
#include "playing/play.h"

namespace {

/// Where the obstacles that are ahead will pass the raft, the nearest first.
std::vector<float> crossings(const Play& play, const Object& raft) {
    const float horizon = play.settings<GameRace>().obstacleStartPos.y;
    // Obstacles run along rays from one point, a ninth of their way above the horizon.
    const float apex = horizon + (horizon + 384) / 9;
    auto ahead = play.tagged("OBSTACLE");
    std::erase_if(ahead, [&](const Ref<Object>& one) { return one->position().y < raft.position().y; });
    std::ranges::sort(ahead, {}, [](const Ref<Object>& one) { return one->position().y; });
    std::vector<float> places;
    for (const Ref<Object>& one : ahead)
        places.push_back(one->position().x * (apex - raft.position().y) / (apex - one->position().y));
    return places;
}

void steer(Play& play, float berth) {
    const auto raft = play.find(play.settings<GameRace>().racerName);
    const float reach = raft->get<Helm>()->reach;
    for (float goal = 0;; play.steer(Vec2{goal, -300})) {
        const auto places = crossings(play, *raft);
        if (places.empty() || (berth > 0 && std::abs(places[0] - goal) >= berth))
            continue;
        goal = places[0] + std::copysign(berth, goal - places[0]);
        if (std::abs(goal) > reach)
            goal = 2 * places[0] - goal;
    }
}

const Player player(
    "GameRace", [](Play& play) { steer(play, 200); }, [](Play& play) { steer(play, 0); });

} // namespace
