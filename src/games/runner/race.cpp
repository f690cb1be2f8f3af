#include "games/runner/race.h"

#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameRace);
REGISTER_COMPONENT(GameRace_Item);

namespace {

float halfScreenHeight() {
    return TouchObject::screenSize().y / 2;
}

} // namespace

void GameRace::Init() {
    correctParams();
    lifeProgress = required<ProgressBar>(lifeProgressName);
    crashes.begin(lifeCountMax, interFace, lifeProgress);
    interFace->InitStars(lifeCountMax, lifeCountMax - 1, 1);
    timeProgress = required<ProgressBar>(timeProgressName);
    timeProgress->Init(floorToInt(raceTime), 0);
}

void GameRace::correctParams() {
    const float rate = simpleRate(3);
    raceTime *= 1 - 0.25f * rate;
    raceSpeed *= 1 - 0.5f * rate;
    if (failsInRow() > 1)
        lifeCountMax += 2;
    minStarsForBonus = std::min(3, minStarsForBonus + failsInRow());
    Log::info("raceTime={} raceSpeed={}", raceTime, raceSpeed);
}

void GameRace::StartGame() {
    Game::StartGame();
    racer = required(racerName);
    obstacles.clear();
}

void GameRace::Update_This() {
    if (!started)
        return;
    timeProgress->SetCount(roundHalfEven(playTime()));
    if (playTime() >= raceTime) {
        GameWin(currStars(), "mistakes", crashes.count());
        stopRace();
    }
    generateItems();
}

/// An obstacle and a bonus never start in the same frame.
void GameRace::generateItems() {
    if (!lastObstTime || now() - *lastObstTime > obstaclePeriod) {
        generateObstacle();
        lastObstTime = now();
    } else if (now() >= nextBonusTime) {
        if (currStars() <= minStarsForBonus)
            generateBonus();
        nextBonusTime = calcNextBonusTime();
    }
}

float GameRace::calcNextBonusTime() const {
    return now() + Random::real(0.9f, 1.1f) * bonusPeriod;
}

void GameRace::generateObstacle() {
    obstacles.push_back(
        generateItem(*Random::pick(obstaclesProtos), -obstacleStartShift, obstacleStartShift));
}

void GameRace::generateBonus() {
    if (const auto proto = Random::pick(bonusesProto))
        obstacles.push_back(generateItem(*proto, -obstacleStartShift / 3, obstacleStartShift / 3));
}

Ref<Object> GameRace::generateItem(const Object& proto, float dxFrom, float dxTo) {
    const auto item = proto.copy(object());
    item->setSiblingIndex(0); // Behind those that are nearer.
    item->setPosition(obstacleStartPos - Vec3{Random::real(dxFrom, dxTo), 0, 0});
    item->setActive(true);

    const auto travel = item->add<GameRace_Item>();
    travel->setSpeed(raceSpeed);
    travel->racer = racer;
    travel->onCompleteAction = {this, &GameRace::onObstacleCome};
    travel->scaleStart = obstacleScaleStart;
    travel->alphaStart = obstacleAlphaStart;
    travel->alphaRiseRate = obstacleAlphaRiseRate;
    return item;
}

int GameRace::getObstacleIndex(int id) const {
    return indexOfId(obstacles, id);
}

void GameRace::onObstacleCome(int id) {
    const int index = getObstacleIndex(id);
    if (!started || index < 0)
        return;
    const auto item = obstacles[index];
    obstacles.erase(obstacles.begin() + index);
    if (!isCollided(item))
        return;
    meet(*item);
    Delete(item);
    Log::info("crash: life={}", lifeCount());
    if (crashes.isUsedUp()) {
        startTask(GameFail(lengthOf(crashAudio)));
        stopRace();
    }
}

bool GameRace::isCollided(Ref<Object> obj) const {
    const auto camera = Camera::main();
    if (!camera || !obj)
        return false;
    const auto hull = racer->get<SphereCollider>();
    const auto ray = camera->rayThrough(camera->worldToScreen(racer->position() + hull->centre));
    hull->setEnabled(false);
    const auto hit = Physics::castSphere(ray.origin, hull->radius, ray.direction);
    hull->setEnabled(true);
    return hit && hit->object == obj;
}

void GameRace::meet(const Object& item) {
    const bool isBonus = item.tag() == "BONUS";
    crashes.add(isBonus ? -1 : 1);
    showEffect(isBonus ? "hearts" : "splash", object(), item.position(), 1.4f);
    SendMessage(isBonus ? onBonusMessage : onFailMessage);
    playAudio(isBonus ? bonusAudio : crashAudio);
}

void GameRace::stopRace() {
    started = false;
    finished = true;
    stopObstacles();
    SendMessage(onFinishMessage);
}

void GameRace::stopObstacles() {
    for (const Ref<Object>& item : obstacles)
        Tweens::stop(item, Tweens::Of::tree);
}

Task GameRace::GameFail(float delay) {
    co_await Wait::seconds(delay);
    GameFail();
    SendMessage(onWreckMessage);
}

void GameRace_Item::setSpeed(float speed) {
    goTime = halfScreenHeight() / speed;
}

void GameRace_Item::whenStarted() {
    posFrom = object().localPosition();
    scaleTo = object().localScale();
    Go();
}

void GameRace_Item::Go() {
    constexpr float spread = 10; // How many times further from the middle it ends than it starts.
    yCheckDone = false;
    SetAlpha(alphaStart);
    object().setLocalScale(scaleTo * scaleStart);
    object().setLocalPosition(posFrom);
    posTo = {spread * posFrom.x, -halfScreenHeight(), posFrom.z};
    tween(object()).fadeTo(1).seconds(goTime * alphaRiseRate).ease(Ease::linear);
    tween(object()).moveTo(posTo).local().seconds(goTime).ease(easeType);
    tween(object()).scaleTo(scaleTo).seconds(goTime).ease(easeType).then(this, &GameRace_Item::onComplete);
    startTime = now();
}

void GameRace_Item::eachFrame() {
    if (!yCheckDone && racer && object().localPosition().y <= racer->position().y)
        passRacer();
}

void GameRace_Item::passRacer() {
    yCheckDone = true;
    posTo.z = racer->localPosition().z - 5;
    object().setLocalZ(posTo.z);
    if (const float timeLeft = goTime - (now() - startTime); timeLeft > 0) {
        // The first move would take it back behind the racer. What is left of its curve is all but straight.
        tween(object()).moveTo(posTo).local().seconds(timeLeft).ease(Ease::linear);
        tween(object()).fadeTo(0).seconds(timeLeft).ease(Ease::linear);
    }
    onCompleteAction(object().id());
}

void GameRace_Item::onComplete() {
    yCheckDone = true;
    if (autoLoop)
        Go();
    else
        Delete();
}
