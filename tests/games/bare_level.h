#pragma once

// For tests that play a controller at its defaults, in a scene of their own.

#include "core/account.h"
#include "engine/scene/scene.h"
#include "flow/hud/progress_bar.h"
#include "playing/levels.h"

/// Starts a level "bare" without a time limit. `fields` are the controller's, and `children` are lines
/// of a scene file; both bars come by themselves.
inline Ref<Game> startBareLevel(std::string_view controller, std::string_view fields,
                                std::string_view children) {
    addResource(Resources::Kind::scene, "bare",
                fmt::format(R"(
components:
  {}: {{ownLevel: {{id: bare}}, {}}}
children:{}
  - {{name: PROGRESS, components: {{ProgressBar: }}}}
  - {{name: PROGRESS-FAIL, components: {{ProgressBar: }}}})",
                            controller, fields, children));
    return startLevel("bare");
}

inline float countOfBar(std::string_view name = "PROGRESS") {
    return Scene::findByName(name)->get<ProgressBar>()->GetCount();
}

inline int starsOfBareLevel() {
    return ACCOUNT::GetStars("bare");
}

/// Presses, goes through the points a frame at a time, and lifts.
inline void dragThrough(std::initializer_list<Vec2> points) {
    Hand hand;
    hand.press(*points.begin());
    hand.wait(0.1f);
    for (const Vec2& point : points) {
        hand.move(point);
        hand.wait(0.05f);
    }
    hand.lift();
    hand.wait(0.05f);
}
