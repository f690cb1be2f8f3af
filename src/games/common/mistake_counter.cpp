/*
 * Holds the count of mistakes and passes what is left of the limit to whichever displays begin was
 * given.
 */
#include "games/common/mistake_counter.h"

#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"

void MistakeCounter::begin(int limit, Ref<Interface> hud, Ref<ProgressBar> livesBar) {
    made = 0;
    most = limit;
    gauge = hud;
    lives = livesBar;
    if (gauge) {
        gauge->SetProgressCircle(limit, limit);
        gauge->SetProgressPicture("lives");
        gauge->InitStars(limit, 2, 1);
    }
    if (lives)
        lives->Init(limit, limit);
}

void MistakeCounter::add(int mistakes) {
    // With a limit of 3 and 2 made, adding 2 stops at 3, and adding -5 stops at 0.
    made = std::max(0, std::min(made + mistakes, most));
    if (gauge)
        gauge->SetProgressCircle(most - made);
    if (lives)
        lives->SetCount(most - made);
}

int MistakeCounter::stars() const {
    return starsForMistakes(made, most);
}
