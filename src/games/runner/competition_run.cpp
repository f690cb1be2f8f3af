/*
 * Runs the race from the rivals' head start to its rating. Places along the track are compared
 * through gapTo, and the lead over the rearmost rival decides the stars, the display and the
 * corrections. Each frame steadies the walker, corrects the rivals, meets things and then tests
 * for the end: the clock in a race, the distance to the first rival in a chase. Bonuses, obstacles
 * and corrections all act by setting a rival's drift, where a value above 0 means falling back.
 */
#include "games/runner/competition_run.h"

#include "behaviours/effects/animation_player.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "flow/hud/interface.h"
#include "flow/hud/race_markers.h"
#include "games/runner/rival.h"

#include <optional>

REGISTER_COMPONENT(GameRunCompetition);

void GameRunCompetition::Init() {
    // A chase needs both too: `runTime` is a divisor in the drift and in the acceleration, and the
    // first and the rearmost rival are looked up without a test for an empty list.
    if (runTime <= 0 || enemieNames.empty())
        throw std::runtime_error("a race needs a runTime and a rival");
    // Comes before initProgress, whose race distance depends on the corrected `segsSpeedMax`.
    correctParams();
    setUpTrack(Depths::byLane);
    steering = PushedWalker(walker->object(), lanes);
    corrections = Random::branch();
    initEnemies();
    initProgress();
    Menu::attachTapAction(object(), "button-up", {this, &GameRunCompetition::onUp});
    Menu::attachTapAction(object(), "button-down", {this, &GameRunCompetition::onDown});
}

/// After losses in a row the track is slower, and so are rivals who catch up.
void GameRunCompetition::correctParams() {
    segsSpeedMax = mix(segsSpeedMax, segsSpeedMin, 0.5f * simpleRate(5));
    if (failsInRow() >= 2) {
        // The default range of 0.75 to 1.25 shrinks to 0.75 to 1. The raised `bonusSpeedRate` also
        // strengthens the drift after an obstacle.
        loseSpeedRateMax = (loseSpeedRateMin + loseSpeedRateMax) / 2;
        bonusSpeedRate *= 1.5f;
    }
}

// With a head start of 300 and 60 seconds the drift is 10 a second: 600 in all, from 300 ahead to
// 300 behind.
void GameRunCompetition::initEnemies() {
    // Left alone, a rival ends the race as far behind as it began ahead.
    loseSpeed = enemyFora * 2 / runTime;
    for (const std::string& name : enemieNames) {
        const auto enemy = enemies.emplace_back(required(name)->add<Enemy>());
        enemy->Init(*this);
        enemy->loseSpeed = loseSpeed;
        enemy->object().setX(walkerPosition().x + enemyFora);
    }
}

void GameRunCompetition::initProgress() {
    progressBar = required<ProgressFishki>(progressBarName);
    progressBar->maxValue = isChase() ? enemyFora : calcRaceDist();
    if (!isChase()) {
        interFace->InitStars(getStarDist(3), getStarDist(2), getStarDist(1));
        interFace->SetProgressCircle(roundHalfEven(enemyFora), 0);
        interFace->SetProgressPicture("lead");
    }
    updateProgress();
}

// The walker's value comes first. In a chase it stays 0 and the others are bare gaps; in a race
// all are distances from the start.
void GameRunCompetition::updateProgress() {
    const float own = isChase() ? 0 : distanceRun();
    std::vector<float> values{own};
    for (const Ref<Enemy>& enemy : enemies)
        values.push_back(own + gapTo(*enemy));
    progressBar->SetValues(values);
    if (!isChase())
        interFace->SetProgressCircle(std::max(0, roundHalfEven(getOvertake())));
}

void GameRunCompetition::StartGame() {
    TreadmillRunner::StartGame();
    for (const Ref<Enemy>& enemy : enemies)
        enemy->StartRace(*this);
}

void GameRunCompetition::startSegs() {
    startSegs(getSegSpeed(), distanceRun() / calcRaceDist());
}

float GameRunCompetition::getSegSpeed() const {
    // A chase speeds up as the gap closes: with a head start of 300, a gap of 75 gives a share of
    // 0.75. The cap keeps a wider gap from taking the speed below the minimum.
    const float share = isChase() ? 1 - std::min(1.0f, std::abs(gapTo(*enemies.front())) / enemyFora)
                                  : distanceRun() / calcRaceDist();
    return mix(segsSpeedMin, segsSpeedMax, share);
}

void GameRunCompetition::pushWalker(float dir) {
    if (isPlaying())
        steering.push({0, dir * walkerMoveImpulse, 0});
}

void GameRunCompetition::Update_This() {
    if (!started)
        return;
    steering.correctWalkerPlace();
    if (!finished) {
        correctEnemies();
        meetThings();
    }
    // Gives the clip of a stumble or a bonus half a second before the run clip returns.
    if (now() - lastAnimationSwitchTime > 0.5f)
        resumeRunClip();
    updateProgress();
    if (!isChase() && playTime() >= runTime)
        gameOver();
    else if (isChase() && !finished &&
             distanceXY(walkerPosition(), enemies.front()->object().position()) < catchRadius)
        catchQuarry();
}

void GameRunCompetition::meetThings() {
    if (const auto obstacle = collideObjs(obstacles, getItemRadius()))
        onObstacleCollide(obstacle);
    else if (const auto bonus = collideObjs(bonuses, 1.5f * getItemRadius()))
        onBonusCollide(bonus);
    else
        remarkWhenIdle();
}

void GameRunCompetition::onObstacleCollide(Ref<Object> obstacle) {
    if (!stumbleOver(obstacle))
        return;
    Log::debug("walker obstacle");
    playAudio(nextObstacleAudio());
    lastAnimationSwitchTime = now();
    setEnemiesDrift(-bonusSpeedRate * loseSpeed);
}

void GameRunCompetition::onBonusCollide(Ref<Object> bonus) {
    Log::debug("walker bonus");
    showEffectOver(*bonus, "sparkles");
    floatAway(bonus);
    playAudio(onBonusAudio);
    walker->Play(bonusClip);
    lastAnimationSwitchTime = now();
    setEnemiesDrift(bonusSpeedRate * loseSpeed);
}

void GameRunCompetition::setEnemiesDrift(float speed) {
    for (const Ref<Enemy>& enemy : enemies)
        enemy->SetLoseSpeed(speed);
}

/// Keeps the race close: an overtaken rival spurts, and one that is too far ahead tires.
/// One rival is corrected every few seconds; shoves have a clock of their own.
void GameRunCompetition::correctEnemies() {
    constexpr float secondsBetweenShoves = 2;
    const float lead = getOvertake();
    // One delay for the frame, drawn only when it is used, so that the corrections come at the
    // same moments at any frame rate.
    std::optional<float> drawnDelay;
    const auto delay = [&] {
        if (!drawnDelay)
            drawnDelay = getEnemyCorrectionDelay();
        return *drawnDelay;
    };
    const auto correct = [&](Enemy& enemy, float drift) {
        enemy.SetLoseSpeed(drift);
        nextEnemyCorrectionTime = now() + delay();
    };
    for (const Ref<Enemy>& enemy : enemies) {
        // Read anew for each rival: a correction moves the time at least two seconds on, so the
        // rest of the list is no longer due. While no case applies the time stays in the past, and
        // the next chance is taken at once.
        const bool due = now() > nextEnemyCorrectionTime;
        if (lead > 0 && isAtElbow(*enemy)) {
            // A shove doesn't wait for `due`, but it puts off the other corrections as well. Until
            // the next one is allowed, a rival this close is left alone.
            if (now() < nextEnemyBumpTime)
                continue;
            Log::debug("---- push enemy!! {}", now());
            correct(*enemy, loseSpeed * bonusSpeedRate);
            nextEnemyBumpTime = now() + secondsBetweenShoves;
        } else if (due && lead > 0) {
            Log::debug("turbo enemy!! {}", now());
            // The delay is also the time until the next correction, so a factor of 1 makes up the
            // lead just by then: 120 over 4 seconds gives -30, and the default factors -22.5 to
            // -37.5.
            correct(*enemy, -lead / delay() * corrections.real(loseSpeedRateMin, loseSpeedRateMax));
        } else if (due && -lead > enemyFora) {
            correct(*enemy, loseSpeed * corrections.real(1, 1.5f));
        }
    }
}

bool GameRunCompetition::isAtElbow(const Enemy& enemy) const {
    return distanceXY(walkerPosition(), enemy.object().position()) <= 2 * getItemRadius();
}

float GameRunCompetition::getEnemyCorrectionDelay() {
    return corrections.real(2, 5);
}

float GameRunCompetition::calcRaceDist(float seconds) const {
    // From 100 to 200 in 50 seconds the gain is 2 a second, and the whole race covers 5000 + 2500
    // = 7500.
    const float acceleration = (segsSpeedMax - segsSpeedMin) / runTime;
    return segsSpeedMin * seconds + acceleration * seconds * seconds / 2;
}

float GameRunCompetition::gapTo(const Enemy& enemy) const {
    return enemy.object().position().x - walkerPosition().x;
}

int GameRunCompetition::getNextEnemyIndex() const {
    const auto gap = [this](const Ref<Enemy>& enemy) { return gapTo(*enemy); };
    return static_cast<int>(std::ranges::min_element(enemies, {}, gap) - enemies.begin());
}

// Above 0 once the rearmost rival is passed, even with others still in front.
float GameRunCompetition::getOvertake() const {
    return -gapTo(*enemies[getNextEnemyIndex()]);
}

float GameRunCompetition::getStarDist(int stars) const {
    // Just above 0, so that drawing level earns no star. With a head start of 300, leads of 300,
    // 150 and anything more than this give 3, 2 and 1.
    constexpr float anyLead = 1e-10f;
    return stars == 3 ? enemyFora : stars == 2 ? enemyFora / 2 : stars == 1 ? anyLead : 0;
}

int GameRunCompetition::currStars() {
    if (startTime < 0)
        return 0;
    if (isChase())
        return Game::currStars();
    int stars = 3;
    while (stars > 0 && getOvertake() < getStarDist(stars))
        --stars;
    return stars;
}

void GameRunCompetition::halt() {
    TreadmillRunner::halt();
    steering.stop();
    for (const Ref<Enemy>& enemy : enemies)
        enemy->StopRace();
}

void GameRunCompetition::catchQuarry() {
    // Update_This tests this flag, so the catch happens once.
    finished = true;
    stopRunning();
    enemies.front()->game = nullptr;
    enemies.front()->object().setParent(walker->object());
    GameWin();
}

void GameRunCompetition::reportWin(int stars) {
    GameWin(stars, "overtake", roundHalfEven(getOvertake()));
}
