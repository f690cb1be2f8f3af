/*
 * Fills in the rounds of `SkatingGame` with named places. A round starts in `chooseTarget`, which
 * shows all places alike and names one of them, and ends in `StopRound`. After a miss the next
 * round waits only for the verdict's sound; after a success the skater first fades out, stays
 * inside and comes out again.
 */
#include "games/runner/skating_errands.h"

#include "core/text/object_info.h"
#include "core/text/object_text.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"

REGISTER_COMPONENT(GameSkatingPoints);

namespace {

constexpr const char* noTask = "---";
constexpr float waitingAlpha = 0.3f;

Tween& fade(Ref<Object> object, float alpha, float seconds = 0.5f) {
    return tween(object).fadeTo(alpha).seconds(seconds).ease(Ease::linear);
}

} // namespace

void GameSkatingPoints::Init() {
    // Has to run before `SkatingGame::Init`, which hands `maxFailCount` to the mistake counter.
    correctParams();
    txtTask = required<ObjectText>(txtTaskName);
    showTask(noTask);
    points = required(pointsContainer)->children();
    for (const Ref<Object>& point : points) {
        SetAlpha(point, 0);
        point->setActive(false);
    }
    rndPoints = Randomizer(static_cast<int>(points.size()));
    SkatingGame::Init();
}

/// After losses in a row more rounds may be missed, and they shrink less, then not at all.
void GameSkatingPoints::correctParams() {
    if (failsInRow() < 2)
        return;
    maxFailCount += 2;
    // With limits of 5 and 15 seconds, two or three losses raise the minimum to 10; from the
    // fourth on it is 15, and all rounds last equally long.
    stepTimeMin = failsInRow() <= 3 ? (stepTimeMin + stepTimeMax) / 2 : stepTimeMax;
}

void GameSkatingPoints::showTask(const std::string& task) {
    txtTask->setTextAll(task);
    txtTask->redraw();
}

void GameSkatingPoints::chooseTarget() {
    currPointIndex = rndPoints.GetRandom();
    for (const Ref<Object>& point : points) {
        point->setActive(true);
        fade(point, waitingAlpha, 1);
    }
    const Ref<ObjectInfo> place = points.at(currPointIndex)->get<ObjectInfo>();
    showTask(place->txt_rus);
    playAudio(place->getAudio());
    SendMessage(onStartRoundMessage);
}

void GameSkatingPoints::StopRound(bool correct) {
    showTask(noTask);
    for (const Ref<Object>& point : points)
        fade(point, correct && point == points[currPointIndex] ? 1 : 0);
    const Sound verdict = correct ? rndCorrectAudios.pick(correctAudios) : rndWrongAudios.pick(wrongAudios);
    const float seconds = verdict ? verdict->length() : 0;
    playAudio(verdict);
    if (correct)
        goInside(seconds);
    else
        goOnAfter(seconds);
}

void GameSkatingPoints::goInside(float seconds) {
    // The skater must stand still while inside, so its velocity is put by for `comeOut`. No push
    // can alter it meanwhile, as the round is over.
    playerSpeed = std::exchange(player->velocity, {});
    player->sleep();
    fade(player->object(), 0).then(this, [this, seconds] { StopRoundComplete(seconds); });
}

void GameSkatingPoints::StopRoundComplete(float delay) {
    after(delay, [this] { comeOut(); });
}

void GameSkatingPoints::comeOut() {
    fade(points[currPointIndex], 0);
    fade(player->object(), 1);
    player->wake();
    player->velocity = playerSpeed;
    // With a verdict of 2 s the next round starts about 3.5 s after the success: 0.5 for the fade,
    // 2 inside and 1 here.
    goOnAfter(1);
}
