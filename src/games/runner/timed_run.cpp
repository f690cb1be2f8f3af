/*
 * Derives the speed from the clock, so that hits and bonuses merely shift the moment at which the
 * gathering of speed counts as begun. The progress bar and the win test read that speed in every
 * step, while the treadmill takes it up only when a cycle starts.
 */
#include "games/runner/timed_run.h"

#include "engine/animation/tween.h"
#include "flow/hud/progress_bar.h"

REGISTER_COMPONENT(GameRunTime);

void GameRunTime::Init() {
    setUpTrack(Depths::asPlaced);
    hopper = required(walkerName)->add<LaneHopper>();
    hopper->Init(*this, walkerMoveTime);
    initProgress();
}

void GameRunTime::initProgress() {
    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(floorToInt(getPrograssMax()), 0);
}

float GameRunTime::getCurrSpeed() const {
    // From 200 to 600 in 20 seconds, the speed after 5 is 300; an obstacle costing 1 second brings
    // it down to 280. Repeated setbacks can make the share negative, which the floor below
    // catches.
    const float share = (now() - startSpeedTime.value_or(startTime)) / getAccelTime();
    if (share >= 1)
        return segsSpeedMax;
    // However many obstacles are hit, a cycle must come to its end.
    const float slowest = std::max(segsSpeedMin / 2, 1.0f);
    return std::max(mix(segsSpeedMin, segsSpeedMax, share), slowest);
}

void GameRunTime::startSegs() {
    const float speed = getSegsSpeed();
    startSegs(speed, speed / segsSpeedMax);
}

void GameRunTime::Update_This() {
    if (!started)
        return;
    resumeRunClip();
    if (!finished)
        meetThings();
    progressBar->SetCount(getProgress());
    // `gameWinDelay` clears `started`, so the check at the top keeps the win from being launched
    // twice.
    if (getCurrSpeed() >= segsSpeedMax)
        gameWinDelay();
}

void GameRunTime::meetThings() {
    if (const auto obstacle = collideObjs(obstacles, itemRadius))
        onObstacleCollide(obstacle);
    if (const auto bonus = collideObjs(bonuses, itemRadius))
        onBonusCollode(bonus);
}

void GameRunTime::onObstacleCollide(Ref<Object> obstacle) {
    if (!stumbleOver(obstacle))
        return;
    // Each stumble costs time, but the sign and the sound come at most once a second.
    setBack(obstacleTimeLost);
    if (noteFreshBump()) {
        outMessage(obstacleMessageProto, obstacle->position());
        playAudio(nextObstacleAudio());
    }
}

void GameRunTime::onBonusCollode(Ref<Object> bonus) {
    fadeAway(bonus);
    showEffectOver(*bonus, "sparkles");
    setBack(-bonusTimeAdd);
    playAudio(onBonusAudio);
    outMessage(bonusMessageProto, bonus->position());
}

void GameRunTime::outMessage(Ref<Object> prototype, Vec3 position) {
    if (!prototype)
        return;
    // One sign per kind is kept and reused, hence the alpha set back to 1.
    Ref<Object>& sign = prototype == obstacleMessageProto ? obstacleMessage : bonusMessage;
    if (!sign) {
        sign = prototype->copy(object());
        sign->setActive(true);
    }
    sign->setPosition(position);
    SetAlpha(sign, 1);
    tween(sign).fadeTo(0).ease(Ease::linear);
    tween(sign).moveBy({0, 500, 0}).ease(Ease::linear);
}
