#pragma once

// A bare track for the treadmill games.

#include "engine/scene/scene.h"
#include "playing/levels.h"

/// Makes "track" a scene of one kind of segment, with a walker at the origin and two more lanes above it.
/// The first two segments are copies of it too, so its `things` are ahead of the walker from the start.
/// `others` are further objects of the scene, each followed by a comma.
inline void addTrack(std::string_view controller, std::string_view fields, std::string_view things,
                     std::string_view others) {
    addResource(Resources::Kind::scene, "track",
                fmt::format(R"(
components:
  {}: {{ways: [[0, 0, 0], [0, 100, 10], [0, 200, 20]], {}}}
children: [{}
  {{name: WALKER, template: cast/timpo,
    components: {{ObjectAnimationPlayer: {{clips: [cast/run, cast/bump, cast/jump]}}}}}},
  {{name: SEGMENTS, children: [{{name: segment, children: [{}]}}]}}])",
                            controller, fields, others, things));
}

/// Scene units per second towards -x, measured over the next tenth of a second.
inline float speedOf(Ref<Object> thing) {
    const float from = thing->position().x;
    runFor(0.1);
    return (from - thing->position().x) * 10;
}

inline float trackSpeed() {
    return speedOf(Scene::findByName("SEGMENTS")->children().back());
}
