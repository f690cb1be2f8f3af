#include "players/runner/lane_steering.h"

#include "games/runner/treadmill_runner.h"

namespace {

/// The track as the walker sees it. Lanes count from the nearest.
struct View {
    Play& play;
    const TreadmillRunner& game = play.settings<TreadmillRunner>();

    Vec3 feet() const { return play.find(game.walkerName)->position(); }
    int laneCount() const { return static_cast<int>(game.ways.size()); }

    int laneOf(Vec3 point) const {
        const auto offset = [&](const Vec3& way) { return std::abs(way.y - point.y); };
        return static_cast<int>(std::ranges::min_element(game.ways, {}, offset) - game.ways.begin());
    }

    /// How far ahead the next thing with the tag is in a lane, counting from `from`.
    float distanceTo(std::string_view tag, int lane, float from) const {
        float nearest = 1e6;
        for (const Ref<Object>& thing : play.tagged(tag)) {
            const float ahead = (thing->position().x - feet().x) * unit(game.segsDist).x;
            if (ahead > from && laneOf(thing->position()) == lane)
                nearest = std::min(nearest, ahead);
        }
        return nearest;
    }
};

/// The lane to be in next: the present one, or one beside it.
int chooseLane(const View& view, std::string_view wanted, std::string_view shunned) {
    const float reach = view.game.itemRadius;
    const int present = view.laneOf(view.feet());
    const auto freeRun = [&](int lane) { return view.distanceTo(shunned, lane, -reach); };
    const auto wayToPrize = [&](int lane) { return view.distanceTo(wanted, lane, 0); };

    int goal = present;
    for (int lane = 0; lane < view.laneCount(); ++lane)
        if (wayToPrize(lane) < wayToPrize(goal))
            goal = lane;

    constexpr float safeRun = 260;
    const int towardsGoal = present + (goal > present) - (goal < present);
    if (freeRun(towardsGoal) > safeRun)
        return towardsGoal;
    if (freeRun(present) > safeRun)
        return present;
    int clearest = present;
    for (const int lane : {present - 1, present + 1})
        if (lane >= 0 && lane < view.laneCount() && freeRun(lane) > freeRun(clearest))
            clearest = lane;
    return clearest;
}

} // namespace

void steerBetweenLanes(Play& play, std::string_view wanted, std::string_view shunned) {
    const View view{play};
    while (true) {
        const int step = chooseLane(view, wanted, shunned) - view.laneOf(view.feet());
        if (step != 0) {
            play.tap(step > 0 ? "button-up" : "button-down");
            play.wait(0.15f); // For the walker to get there.
        }
        play.frame();
    }
}
