/*
 * Moves a rival along the track, letting it drift until an obstacle comes near and then step
 * aside. Before the race starts it is only scaled by its height. `currShift` tells the two states
 * apart: while it is zero each frame of the race plans anew, and once it is set the rival glides
 * from `posFrom` to `posTo`.
 */
#include "games/runner/rival.h"

#include "engine/scene/scene.h"
#include "games/runner/competition_run.h"

REGISTER_COMPONENT(GameRunCompetition_Enemy);

void GameRunCompetition_Enemy::Init(GameRunCompetition& race) {
    game = &race;
    // `ways` must not be empty, and its first entry must not lie higher than its last, as `moveTo`
    // clamps between them.
    wayMin = race.ways.front();
    wayMax = race.ways.back();
    moveSpeed = race.enemieMoveSpeed;
}

void GameRunCompetition_Enemy::StartRace(GameRunCompetition& race) {
    game = &race;
    started = true;
}

void GameRunCompetition_Enemy::SetLoseSpeed(float speed) {
    loseSpeed = speed;
    planSidestep();
}

void GameRunCompetition_Enemy::eachFrame() {
    if (!game)
        return;
    if (started) {
        if (!isSidestepping())
            planSidestep();
        if (isSidestepping())
            stepAside();
        else
            object().moveBy({-loseSpeed * deltaTime(), 0, 0});
    }
    object().setLocalScale(getScale());
}

void GameRunCompetition_Enemy::planSidestep() {
    currShift = getShift();
    if (isSidestepping())
        moveTo(currShift);
}

Vec3 GameRunCompetition_Enemy::getShift() const {
    const Obstacles obstacles = getObstacles();
    // With an `itemRadius` of 40 the berth is 60, which takes 0.3 s at a `moveSpeed` of 200. At a
    // closing speed of 300 the look-ahead is 1.5 * 90 = 135.
    const float berth = getSafeDist();
    // How far an obstacle closes in during a sidestep, and half as much again.
    const float lookAhead = 1.5f * std::abs(berth / moveSpeed * (game->getSegSpeed() - loseSpeed));
    const auto obstacleAfter = [&](Vec3 point) {
        return getNextObstacle(obstacles, point, RaceDir(), berth, lookAhead);
    };

    const auto obstacle = obstacleAfter(object().position());
    if (!obstacle)
        return {};
    const Vec3 place = obstacle->position();
    const Vec3 step{0, place.y + berth < wayMax.y ? berth : -berth, 0};
    const Vec3 otherSide = place - step;
    // The obstacle itself is level with this point, not ahead of it, so only a further one is
    // found.
    const auto blocker = obstacleAfter(place + step);
    if (!blocker || otherSide.y <= wayMin.y || otherSide.y >= wayMax.y)
        return step;
    const auto otherBlocker = obstacleAfter(otherSide);
    const auto wayTo = [this](Ref<Object> thing) {
        return std::abs(thing->position().x - object().position().x);
    };
    // With both sides blocked, the one whose blocker is further off wins: 80 against 120 sends the
    // rival to the other side.
    return !otherBlocker || wayTo(blocker) < wayTo(otherBlocker) ? -step : step;
}

GameRunCompetition_Enemy::Obstacles GameRunCompetition_Enemy::getObstacles() {
    return Scene::findAllByTag("OBSTACLE");
}

Ref<Object> GameRunCompetition_Enemy::getNextObstacle(const Obstacles& obstacles, Vec3 position, float dir,
                                                      float radius, float minDist) {
    Ref<Object> nearest;
    for (const Ref<Object>& obstacle : obstacles) {
        const Vec3 offset = obstacle->position() - position;
        if (const float ahead = offset.x * dir; ahead > 0 && ahead < minDist && std::abs(offset.y) < radius) {
            nearest = obstacle;
            minDist = ahead;
        }
    }
    return nearest;
}

float GameRunCompetition_Enemy::RaceDir() const {
    return game->segsDist.x > 0 ? 1 : -1;
}

float GameRunCompetition_Enemy::getSafeDist() const {
    return 1.5f * game->itemRadius;
}

void GameRunCompetition_Enemy::moveTo(Vec3 shift) {
    posFrom = object().position();
    posTo = posFrom + shift;
    posTo.y = std::clamp(posTo.y, wayMin.y, wayMax.y);
    moveTime = now();
}

void GameRunCompetition_Enemy::stepAside() {
    const float length = glm::distance(posFrom, posTo);
    // At the edge of the track the clamp may leave nothing of the shift; a share of 1 then ends
    // the sidestep without dividing by zero.
    const float share = length > 0 ? std::min(1.0f, (now() - moveTime) * moveSpeed / length) : 1;
    object().setPosition(correctPos(glm::mix(posFrom, posTo, share)));
    if (share == 1)
        moveComplete();
}

Vec3 GameRunCompetition_Enemy::getScale() const {
    // Full size at `wayMin.y` and `walkerScaleFar` at `wayMax.y`: if that is 0.6, the scale
    // halfway is 0.8.
    return scaleBase * mix(1.0f, game->walkerScaleFar, getRate(object().position()));
}
