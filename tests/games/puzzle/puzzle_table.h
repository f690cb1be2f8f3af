#pragma once

// Bare puzzles with their controllers at the defaults.

#include "engine/scene/scene.h"
#include "playing/levels.h"

/// Starts an untimed level "table" with a picture of 600 by 450 around the origin, cut as `cut` says.
/// The objects "border", "back" and "PICTURE" are there for `fields` to name.
inline Ref<Game> startPuzzle(std::string_view controller, std::string_view fields, std::string_view cut,
                             std::string_view moreChildren = "") {
    addResource(Resources::Kind::scene, "table",
                fmt::format(R"(
components:
  {}: {{ownLevel: {{id: table}}, {}}}
children: [
  {{name: PICTURE, sprite: puzzle-swap/picture}},
  {{name: PUZZLE, components: {{PictureCutter: {{picture: PICTURE, {}}}}}}},
  {{name: border, active: false}},
  {{name: back, sprite: puzzle-swap/border, active: false}},
  {}])",
                            controller, fields, cut, moreChildren));
    return startLevel("table");
}

inline Ref<Object> tile(int number) {
    return Scene::findByName(fmt::format("tile-{}", number));
}

/// Returns when the game has seen the release, before the glide is over.
inline void dragBy(Vec2 from, Vec2 way) {
    Hand hand;
    hand.press(from);
    runFrames(2);
    hand.move(from + way);
    runFrames(2);
    hand.lift();
    runFrames(2);
}
