/*
 * Crosses a row of stones by steps of one place or jumps of two, looking again after each move.
 * The second player only steps.
 */
#include "games/runner/step_jump.h"

#include "playing/play.h"

namespace {

/// The stone that lies so many places ahead of the walker.
Ref<Object> stoneAhead(const Play& play, float places) {
    const auto& game = play.settings<GameStepJump>();
    const float x = play.find("WALKER")->position().x + places * game.stepSize * game.stepDir;
    // Half a step of tolerance on either side lets a stone match one place only.
    for (const Ref<Object>& stone : play.childrenOf("STEPS"))
        if (std::abs(stone->position().x - x) < game.stepSize / 2)
            return stone;
    return nullptr;
}

void move(Play& play, bool far) {
    const auto& game = play.settings<GameStepJump>();
    if (play.hasKeys())
        play.key(far ? Key::left : Key::right);
    else
        play.tap(far ? "button-jump" : "button-step");
    // Outlasts the clip, so that the next look starts from where the walker landed.
    play.wait((far ? game.clipJump : game.clipStep)->length() + 0.1f);
}

/// Only a fish that has just come up is sure to stay.
void awaitSurfacing(Play& play, Ref<Object> waves) {
    // Waiting for the waves to vanish first makes the second wait catch their return, not waves
    // already showing.
    play.waitUntil([&] { return ObjBase::GetAlpha(waves) < 0.01f; });
    play.waitUntil([&] { return ObjBase::GetAlpha(waves) > 0.5f; });
}

void cross(Play& play) {
    while (true) {
        const bool far = !stoneAhead(play, 1);
        // Jumps only when the next place is empty, so a stone must then lie two ahead.
        if (const auto waves = stoneAhead(play, far ? 2 : 1)->find("waves"))
            awaitSurfacing(play, waves);
        move(play, far);
    }
}

void neverJump(Play& play) {
    while (true)
        move(play, false);
}

const Player player("GameStepJump", cross, neverJump);

} // namespace
