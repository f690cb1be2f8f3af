/*
 * Ten times a second, looks for the branch nearest to the walker on its left and taps it if there
 * is one.
 */
#include "playing/play.h"

namespace {

/// The unmarked branch on the screen that will reach the walker first.
Ref<Object> nextBranch(Play& play) {
    const float walkerX = play.find("walker")->position().x;
    Ref<Object> next;
    for (const Ref<Object>& branch : play.tagged("BRANCH")) {
        const float x = branch->position().x;
        // A branch without children is unmarked. With the walker at 100 and branches at -200, 50
        // and 150, the one at 50 is chosen.
        if (branch->childCount() == 0 && x > -400 && x < walkerX && (!next || x > next->position().x))
            next = branch;
    }
    return next;
}

void markBranches(Play& play) {
    while (true) {
        if (const Ref<Object> branch = nextBranch(play))
            play.tap(branch);
        play.wait(0.1f);
    }
}

const Player player("GameCutBranches", markBranches, doNothing);

} // namespace
