/*
 * Keeps the score of a gathering run: progress towards a goal, and mistakes against a limit.
 * applyRules is the path of a frame: the timed mistake, the things met, then the test for a win,
 * with a check after each step that can end the run. Mistakes and bonuses go through addFailCount,
 * which updates the displays and may end the game. Progress is counted in seconds or items and
 * also sets the speed of the next segments.
 */
#include "games/runner/gathering_runner.h"

#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"

REGISTER_COMPONENT(GatheringRunner);

void GatheringRunner::initProgress() {
    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(floorToInt(getPrograssMax()), 0);
    if (isRatedByMistakes()) {
        // One above what getFailCount allows is where a star goes: with 12 lives the third at the
        // 4th mistake and the second at the 7th.
        interFace->InitStars(std::max(failCountMax - 1, 1), getFailCount(2) + 1, getFailCount(3) + 1);
        interFace->SetProgressCircle(failCountMax, failCountMax);
        interFace->SetProgressPicture("lives");
    }
    // addFailCount returns early when there is no limit, so it doesn't touch the bar that is left
    // unset here.
    if (failCountMax > 0) {
        progressFail = required<ProgressBar>(progressFailName);
        progressFail->Init(failCountMax, failCountMax);
    }
}

void GatheringRunner::StartGame() {
    TreadmillRunner::StartGame();
    // Otherwise the time before the start would count towards the first timed mistake.
    lastFailAddTime = now();
}

void GatheringRunner::startSegs() {
    const float share = getProgress() / getPrograssMax();
    startSegs(mix(segsSpeedMin, segsSpeedMax, share), share);
}

void GatheringRunner::applyRules() {
    // addFailCount restarts this clock at each change, a bonus included.
    if (isPlaying() && failAddTime > 0 && now() - lastFailAddTime >= failAddTime)
        addFailCount(nextObstacleAudio());
    if (isPlaying())
        meetThings();
    // A run that has ended above is not tested for a win.
    if (!started)
        return;
    if (runTime > 0)
        showRunTime();
    if (getProgress() >= getPrograssMax())
        gameWinDelay();
}

void GatheringRunner::onItemCollide(Ref<Object> item) {
    ++itemsCount;
    item->setParent(object()); // It no longer rides its segment, which may be dropped any moment.
    showEffectOver(*item, "sparkles");
    floatAway(item);
    progressBar->SetCount(getProgress());
    playAudio(rndItemAudios.pick(onItemAudios));
}

void GatheringRunner::onBonusCollide(Ref<Object> bonus) {
    showEffectOver(*bonus, "hearts");
    floatAway(bonus);
    addFailCount(onBonusAudio, -bonusValue);
}

void GatheringRunner::onObstacleCollide(Ref<Object> obstacle) {
    stumbleOver(obstacle, [this] {
        if (noteFreshBump())
            addFailCount(nextObstacleAudio());
    });
}

void GatheringRunner::checkForMiss() {
    if (countMissedItems && started)
        if (const auto item = missObjs(items))
            onItemMissed(item);
}

void GatheringRunner::onItemMissed(Ref<Object> item) {
    Log::debug("{} missed id={}", item->name(), item->id());
    fadeAway(item);
    addFailCount(onItemMissAudio);
}

void GatheringRunner::addFailCount(const Sound& clip, int delta) {
    // Without a limit the sound is left out too.
    if (failCountMax <= 0)
        return;
    failCount = std::clamp(failCount + delta, 0, failCountMax);
    progressFail->SetCount(failCountMax - failCount);
    interFace->SetStars(currStars());
    interFace->SetProgressCircle(failCountMax - failCount);
    lastFailAddTime = now();
    if (isOutOfLives())
        gameOver();
    else
        playAudio(clip);
}

// The most mistakes that still leave `stars`: 12 lives allow 3, 6 and 11 for three, two and one,
// and 5 lives allow 0, 1 and 4.
int GatheringRunner::getFailCount(int stars) const {
    const bool manyLives = failCountMax >= 10;
    switch (stars) {
    case 3:
        return manyLives ? failCountMax / 4 : 0;
    case 2:
        return manyLives ? failCountMax / 2 : 1;
    case 1:
        return failCountMax - 1;
    default:
        return failCountMax;
    }
}

int GatheringRunner::currStars() {
    if (!isRatedByMistakes())
        return Game::currStars();
    int stars = 3;
    while (stars > 0 && failCount > getFailCount(stars))
        --stars;
    return stars;
}

float GatheringRunner::getPrograssMax() const {
    // A run time takes precedence over an item count, which then has no effect on the progress.
    return runTime > 0 ? runTime : itemsCountMax > 0 ? itemsCountMax : currLevel->timeCooper;
}

float GatheringRunner::getProgress() const {
    const bool countsItems = runTime <= 0 && itemsCountMax > 0;
    return std::min(countsItems ? itemsCount : playTime(), getPrograssMax());
}

void GatheringRunner::showRunTime() {
    // The exchange stores the new second within the test, so the bar is set when the whole second
    // changes and not every frame.
    if (const int seconds = floorToInt(getProgress()); seconds != std::exchange(lastProgressTime, seconds))
        progressBar->SetCount(seconds);
}

void GatheringRunner::reportWin(int stars) {
    if (hasTimeLimit())
        GameWin();
    else
        GameWin(stars, "mistakes", getFailCount());
}
