/*
 * Lets the player push the walker across the lanes to gather items, with an optional pilot that
 * adds random pushes. Each frame Update_This steadies the walker and then calls applyRules, which
 * comes back to meetThings here. Keys, buttons and the pilot's timed pushes all end in pushWalker
 * and so obey the same test for play. Losses in a row ease the settings once in Init and later
 * sway the choice of segments.
 */
#include "games/runner/gathering_run.h"

#include "behaviours/effects/animation_player.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "flow/cards/menu.h"

REGISTER_COMPONENT(GameRun);
REGISTER_COMPONENT(GameRun_AutoPilot);

void GameRun::Init() {
    // Has to be first, since initProgress takes the ranges of the bars from the corrected values.
    correctParams();
    setUpTrack(Depths::byLane);
    steering = PushedWalker(walker->object(), lanes);
    initProgress();
    Menu::attachTapAction(object(), "button-up", {this, &GameRun::onUp});
    Menu::attachTapAction(object(), "button-down", {this, &GameRun::onDown});
    bonusIdxs = getBonusIdxs(treadmill.prototypes());
    autoPilot = object().get<GameRun_AutoPilot>();
    if (autoPilot)
        autoPilot->Init(walkerMoveImpulse, steering.body(), {this, &GameRun::onUp}, {this, &GameRun::onDown});
}

/// After losses in a row the run is shorter, slower and more forgiving.
void GameRun::correctParams() {
    if (failsInRow() < 1)
        return;
    runTime *= 0.75f;
    segsSpeedMax = mix(segsSpeedMax, segsSpeedMin, simpleRate(3));
    // 0 means that mistakes don't count and has to stay 0. Otherwise four losses turn 3 lives into
    // 6.
    if (failCountMax > 0)
        failCountMax += std::min(failsInRow(), 3);
    radiusRate = 1 - 0.5f * simpleRate(5);
}

std::vector<int> GameRun::getBonusIdxs(const std::vector<Ref<Object>>& prototypes) const {
    const auto isBonus = [this](const Ref<Object>& thing) { return thing->tag() == bonusTag; };
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(prototypes); ++index)
        if (std::ranges::any_of(prototypes[index]->children(), isBonus))
            indices.push_back(index);
    return indices;
}

/// A player who has lost before and is in trouble again meets more bonuses.
int GameRun::getRndSegIndex() {
    const int drawn = TreadmillRunner::getRndSegIndex();
    const bool needsHelp = failsInRow() >= 1 && getFailCount() > 1;
    // About one in four of the draws without a bonus is replaced: if a fifth of the draws have one
    // anyway, the share rises to 1/5 + 4/5 * 1/4 = 2/5.
    if (!needsHelp || bonusIdxs.empty() || isInList(drawn, bonusIdxs) || Random::integer(0, 4) != 0)
        return drawn;
    Log::debug("bonus");
    return Random::pick(bonusIdxs);
}

void GameRun::StartGame() {
    GatheringRunner::StartGame();
    if (autoPilot)
        autoPilot->Play();
}

void GameRun::pushWalker(float dir) {
    if (isPlaying())
        steering.push(required(segsContainerName)->vectorToWorld({0, dir * walkerMoveImpulse, 0}));
}

void GameRun::Update_This() {
    if (!started)
        return;
    steering.correctWalkerPlace();
    if (now() - lastObstacleBumpTime > 0.5f)
        resumeRunClip();
    applyRules();
}

bool GameRun::canBeMet(const Object& thing) const {
    // A disabled collider takes a thing out of play, while a thing without a collider can still be
    // met.
    const auto collider = thing.get<Collider>();
    return !collider || collider->isEnabled();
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
    checkForMiss();
    // The obstacle or the miss above may have ended the run.
    if (started)
        remarkWhenIdle();
}

void GameRun::halt() {
    GatheringRunner::halt();
    steering.stop();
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
    // This clears the timer alone; the body would keep its velocity.
    Stop();
    body->velocity = {};
}

void GameRun_AutoPilot::eachFrame() {
    if (nextPushTime >= 0 && now() >= nextPushTime)
        PushBody();
}

// Just the sign of the draw counts, as the strength comes from pushWalker. Setting the next time
// also starts a stopped pilot again.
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
