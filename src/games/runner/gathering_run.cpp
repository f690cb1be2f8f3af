#include "games/runner/gathering_run.h"

#include "behaviours/effects/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "flow/cards/menu.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameRun);
REGISTER_COMPONENT(GameRun_AutoPilot);

namespace {
/// From the origin of an item or a bonus to its picture.
constexpr Vec3 aboveTheGround{0, 55, 0};
} // namespace

void GameRun::Init() {
    correctParams();
    setUpTrack();
    initProgress();
    Menu::attachTapAction(object(), "button-up", {this, &GameRun::onUp});
    Menu::attachTapAction(object(), "button-down", {this, &GameRun::onDown});
    bonusIdxs = getBonusIdxs(treadmill.prototypes());
    autoPilot = object().get<GameRun_AutoPilot>();
    if (autoPilot)
        autoPilot->Init(walkerMoveImpulse, walkerRigid, {this, &GameRun::onUp}, {this, &GameRun::onDown});
}

/// After losses in a row the run is shorter, slower and more forgiving.
void GameRun::correctParams() {
    if (failsInRow() < 1)
        return;
    runTime *= 0.75f;
    segsSpeedMax = mix(segsSpeedMax, segsSpeedMin, simpleRate(3));
    if (failCountMax > 0)
        failCountMax += std::min(failsInRow(), 3);
    radiusRate = 1 - 0.5f * simpleRate(5);
}

void GameRun::initProgress() {
    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(floorToInt(getPrograssMax()), 0);
    if (isRatedByMistakes()) {
        interFace->InitStars(std::max(failCountMax - 1, 1), getFailCount(2) + 1, getFailCount(3) + 1);
        interFace->SetProgressCircle(failCountMax, failCountMax);
    }
    if (failCountMax > 0) {
        progressFail = required<ProgressBar>(progressFailName);
        progressFail->Init(failCountMax, failCountMax);
    }
}

std::vector<int> GameRun::getBonusIdxs(const std::vector<Ref<Object>>& prototypes) const {
    const auto isBonus = [this](const Ref<Object>& thing) { return thing->tag() == bonusTag; };
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(prototypes); ++index)
        if (std::ranges::any_of(prototypes[index]->children(), isBonus))
            indices.push_back(index);
    return indices;
}

void GameRun::StartGame() {
    Game::StartGame();
    walker->Play(runClip);
    lastFailAddTime = now();
    startSegs();
    if (autoPilot)
        autoPilot->Play();
}

void GameRun::startSegs() {
    const float share = getProgress() / getPrograssMax();
    startSegs(mix(segsSpeedMin, segsSpeedMax, share), share);
}

/// A player who has lost before and is in trouble again meets more bonuses.
int GameRun::getRndSegIndex() {
    const int drawn = TreadmillRunner::getRndSegIndex();
    const bool needsHelp = failsInRow() >= 1 && failCount > 1;
    if (!needsHelp || bonusIdxs.empty() || isInList(drawn, bonusIdxs) || Random::integer(0, 4) != 0)
        return drawn;
    Log::debug("bonus");
    return Random::pick(bonusIdxs);
}

void GameRun::pushWalker(float dir) {
    if (!isPlaying())
        return;
    const Vec3 impulse{0, dir * walkerMoveImpulse * walkerScale(), 0};
    walkerRigid->addImpulse(required(segsContainerName)->vectorToWorld(impulse));
}

void GameRun::Update_This() {
    if (!started)
        return;
    correctWalkerPlace();
    if (isPlaying() && failAddTime > 0 && now() - lastFailAddTime >= failAddTime)
        addFailCount(rndObstacleAudios.pick(onObstacleAudios));
    if (isPlaying())
        meetThings();
    if (!started)
        return;
    resumeRunClip(lastObstacleBumpTime);
    if (runTime > 0)
        showRunTime();
    if (getProgress() >= getPrograssMax())
        gameWinDelay();
}

/// At most one item or bonus a frame, and none together with an obstacle.
void GameRun::meetThings() {
    const float reach = getItemRadius();
    if (const auto item = collideObjs(items, reach))
        return onItemCollide(item);
    if (const auto bonus = collideObjs(bonuses, 2 * reach))
        return onBonusCollide(bonus);
    if (const auto obstacle = collideObjs(obstacles, reach * getRadiusRate()))
        onObstacleCollide(obstacle);
    if (countMissedItems && started)
        if (const auto item = missObjs(items))
            onItemMissed(item);
    if (started)
        remarkWhenIdle();
}

void GameRun::onItemCollide(Ref<Object> item) {
    ++itemsCount;
    item->setParent(object()); // It no longer rides its segment, which may be dropped any moment.
    showEffect("sparkles", object(), item->position() + aboveTheGround);
    floatAway(item);
    progressBar->SetCount(getProgress());
    playAudio(rndItemAudios.pick(onItemAudios));
}

void GameRun::onBonusCollide(Ref<Object> bonus) {
    showEffect("hearts", object(), bonus->position() + aboveTheGround);
    floatAway(bonus);
    addFailCount(onBonusAudio, -bonusValue);
}

void GameRun::onObstacleCollide(Ref<Object> obstacle) {
    if (!isWalkerRunning())
        return;
    fadeAway(obstacle);
    SendMessage(onObstacleMessage);
    walker->Play(bumpClip);
    constexpr float secondsOfGrace = 1;
    if (now() - lastObstacleBumpTime > secondsOfGrace) {
        lastObstacleBumpTime = now();
        addFailCount(rndObstacleAudios.pick(onObstacleAudios));
    }
}

void GameRun::onItemMissed(Ref<Object> item) {
    Log::debug("{} missed id={}", item->name(), item->id());
    fadeAway(item);
    addFailCount(onItemMissAudio);
}

void GameRun::addFailCount(const Sound& clip, int delta) {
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

int GameRun::getFailCount(int stars) const {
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

int GameRun::currStars() {
    if (!isRatedByMistakes())
        return Game::currStars();
    int stars = 3;
    while (stars > 0 && failCount > getFailCount(stars))
        --stars;
    return stars;
}

float GameRun::getPrograssMax() const {
    return runTime > 0 ? runTime : itemsCountMax > 0 ? itemsCountMax : currLevel->timeCooper;
}

float GameRun::getProgress() const {
    const bool countsItems = runTime <= 0 && itemsCountMax > 0;
    return std::min(countsItems ? itemsCount : playTime(), getPrograssMax());
}

void GameRun::showRunTime() {
    if (const int seconds = floorToInt(getProgress()); seconds != std::exchange(lastProgressTime, seconds))
        progressBar->SetCount(seconds);
}

/// The run is over, but the last sound is let finish.
void GameRun::gameWinDelay() {
    started = false;
    const float soundLeft = IsAudioPlaying() ? audioSource->clip->length() - audioSource->position() : 0;
    startTask(GameWin(std::max(soundLeft, 0.5f)));
}

Task GameRun::GameWin(float delay) {
    co_await Wait::seconds(delay);
    gameOver();
}

void GameRun::gameOver() {
    stopRunning();
    const int stars = currStars();
    Log::debug("stars={}", stars);
    if (stars < 1 || isOutOfLives())
        GameFail();
    else if (hasTimeLimit())
        GameWin();
    else
        GameWin(stars, "mistakes", getFailCount());
    if (autoPilot)
        autoPilot->StopAll();
}

void GameRun_AutoPilot::Init(float impulse, Ref<Body> walker, Action up, Action down) {
    pushImpulse = impulse;
    body = walker;
    onUp = std::move(up);
    onDown = std::move(down);
}

void GameRun_AutoPilot::StopAll() {
    Stop();
    body->velocity = {};
}

void GameRun_AutoPilot::eachFrame() {
    if (nextPushTime >= 0 && now() >= nextPushTime)
        PushBody();
}

void GameRun_AutoPilot::PushBody() {
    (Random::real(-pushImpulse, pushImpulse) > 0 ? onUp : onDown)();
    nextPushTime = generatePushTime();
}

void GameRun_AutoPilot::PushBody(Vec3 impulse) {
    body->addImpulse(impulse);
    nextPushTime = generatePushTime();
}

float GameRun_AutoPilot::generatePushTime() const {
    return now() + Random::real(pushDelayMin, pushDelayMax);
}
