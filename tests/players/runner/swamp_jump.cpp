#include "games/runner/swamp_jump.h"

#include "playing/play.h"

namespace {

/// The cell that a hop to that side would end on, whether or not it can be stood on just now.
Ref<Object> cellTo(const Play& play, float side) {
    const Vec2 hop = play.settings<GameSwampJump>().itemsDist * Vec2{side / 2, 1};
    const Vec3 landing = play.find("JUMPER")->position() + Vec3{hop, 0};
    for (const Ref<Object>& cell : play.level().children())
        if (distanceXY(cell->position(), landing) < 10)
            return cell;
    return nullptr;
}

bool comesAndGoes(Ref<Object> cell) {
    return cell && (cell->find("fire") || cell->find("item"));
}

bool carries(Ref<Object> cell) {
    return cell && cell->tag() == "ITEM";
}

void hop(Play& play, float side) {
    play.tap(side < 0 ? "button-left" : "button-right");
    play.wait(play.settings<GameSwampJump>().jumpTime);
}

void cross(Play& play) {
    while (true) {
        const auto left = cellTo(play, -1);
        const auto right = cellTo(play, 1);
        const auto worth = [](Ref<Object> cell) { return comesAndGoes(cell) ? 1 : carries(cell) ? 2 : 0; };
        const auto goal = worth(left) > worth(right) ? left : right;
        if (comesAndGoes(goal)) { // It is safest when it has just become safe.
            play.waitUntil([&] { return !carries(goal); });
            play.waitUntil([&] { return carries(goal); });
        }
        hop(play, goal && goal == left ? -1 : 1);
    }
}

void stray(Play& play) {
    while (true)
        hop(play, -1);
}

const Player player("GameSwampJump", cross, stray);

} // namespace
