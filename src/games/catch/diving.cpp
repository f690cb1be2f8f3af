/*
 * Moves a diver between the places where plants grow, to take them before they fade, while
 * obstacles cost mistakes. startPlant() wakes a place and books the next call, so plants come by a
 * clock of their own. `count` grows with each plant taken or lost, and sets both the life of later
 * plants and the end of the game. GameOver() sets `finished`, which plants, takes and bumps check
 * because their tasks and callbacks may still run after the end. A place grows and fades by itself
 * and reports a loss through the action given to Activate().
 */
#include "games/catch/diving.h"

#include "behaviours/effects/explosions.h"
#include "core/one_shot_effect.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"

#include <boost/describe/enum_to_string.hpp>

REGISTER_COMPONENT(GameCraftDive);
REGISTER_COMPONENT(GameCraftDive_Item);

namespace {

constexpr float graceSeconds = 1; ///< After a touch of an obstacle, in which no other counts.

const char* nameOf(GameCraftDive::Mode mode) {
    return boost::describe::enum_to_string(mode, "");
}

} // namespace

void GameCraftDive::Init() {
    playerDir = startDir;
    player = required(playerName)->getOrAdd<ClipPlayer>();
    playerBumper = player->object().find(playerBumperName);
    initPlants();
    obstacles = Scene::findAllByTag(obstacleTag);

    Menu::AttachTouchAction(object(), "button-left", {this, &GameCraftDive::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameCraftDive::onRight});
    Menu::AttachTouchAction(object(), "button-take", {this, &GameCraftDive::onTake});
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    misses.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));

    if (!obstacleBumpSFXProto.empty()) {
        obstacleBumpSfx = Templates::create(obstacleBumpSFXProto, object())->get<SFX>();
        obstacleBumpSfx->object().setActive(false);
    }
}

void GameCraftDive::StartGame() {
    Game::StartGame();
    startPlant();
}

void GameCraftDive::GameOver(bool win) {
    finished = true;
    if (win)
        GameWin(currStars(), "mistakes", misses.count());
    else
        GameFail();
}

// The plants.

void GameCraftDive::initPlants() {
    for (const Ref<Object>& place : PUBLIC::SortByIndex(required(plantsContainer)->children()))
        plants.push_back(place->add<GameCraftDive_Item>());
    const int places = static_cast<int>(plants.size());
    rnd = Randomizer(places);
    currPlantIndex = rnd.GetRandom();
    // The middle place, index 2 of 5. The diver is not moved there, so the scene must already have
    // it at that place.
    currPosIndex = places / 2;
}

float GameCraftDive::getPlantLifeTime() const {
    return mix(plantLifeTimeMax, plantLifeTimeMin, shareDone(count, maxCount));
}

void GameCraftDive::startPlant() {
    if (finished)
        return;
    currPlantIndex = rnd.GetRandom(); // The bag never gives the same place twice in a row.
    plants.at(currPlantIndex)
        ->Activate(plantGrowTime, getPlantLifeTime(), {this, &GameCraftDive::onLostPlant});
    preparePlant();
}

void GameCraftDive::preparePlant() {
    // The next plant is due when this one's growth and life are over, even if it is taken early.
    // With 1 second of growth and 4 of life it comes after 5 seconds, while a lost plant still has
    // about a second of fading to go.
    startTask(startPlant(plantGrowTime + getPlantLifeTime()));
}

Task GameCraftDive::startPlant(float delay) {
    co_await Wait::seconds(delay);
    startPlant();
}

void GameCraftDive::onLostPlant() {
    if (finished)
        return;
    misses.add();
    // SetCross() gets the count from before this plant, while SetCount() in catchPlant() gets the
    // new total: the fourth plant is crossed with 3 but caught with 4.
    progress->SetCross(count++);
    SendMessage(wrongMessage);
    // Losing the last plant still wins the game if the misses are not used up.
    if (misses.isUsedUp() || count >= maxCount)
        GameOver(!misses.isUsedUp());
    else
        playAudio(audioLost);
}

// The diver.

void GameCraftDive::startPlayer(Mode mode) {
    // A repeat of the present mode is ignored, so it does not start the clip, sound or tasks
    // again.
    if (mode == playerMode || finished)
        return;
    Log::debug("startPlayer mode={}", nameOf(mode));
    if (std::exchange(playerMode, mode) == Mode::TAKE)
        player->stop();

    switch (mode) {
    case Mode::IDLE:
        PlayAnimation(player, clipIdle);
        break;
    case Mode::MOVE:
        PlayAnimation(player, clipMove);
        playAudio(audioMove);
        break;
    case Mode::TAKE:
        PlayAnimation(player, clipTake);
        playAudio(audioTake);
        // The catch falls in the middle of the clip and the return to idle at its end: a clip of
        // 1.2 seconds gives 0.6 and 1.2. Without a clip both delays are 0.
        const float length = clipTake ? clipTake->length() : 0;
        startTask(catchPlant(length / 2));
        startTask(takeComplete(length));
        break;
    }
}

void GameCraftDive::onLeft() {
    if (currPosIndex > 0)
        moveToDir(-1);
}

void GameCraftDive::onRight() {
    if (currPosIndex + 1 < std::ssize(plants))
        moveToDir(1);
}

// Relies on onLeft() and onRight() to keep the new index inside the list. The index changes at
// once, before the tween arrives.
void GameCraftDive::moveToDir(int dir) {
    if (!takesOrders())
        return;
    Object& diver = player->object();
    if (std::exchange(playerDir, dir) != dir)
        flip(diver);
    currPosIndex += dir;
    Vec3 goal = diver.position();
    goal.x = plants[currPosIndex]->object().position().x;
    tween(diver)
        .moveTo(goal)
        .seconds(playerMoveTime)
        .ease(Ease::linear)
        .then(this, &GameCraftDive::moveToDirComplete);
    startPlayer(Mode::MOVE);
}

void GameCraftDive::moveToDirComplete() {
    Log::debug("moveToDirComplete: current mode = {}", nameOf(playerMode));
    startPlayer(Mode::IDLE);
}

void GameCraftDive::onTake() {
    if (!takesOrders())
        return;
    startPlayer(Mode::TAKE);
    // The position is taken now, so the splash appears where the diver was when the order came.
    startTask(outWaterSplash(player->object().position(), waterSplashDelay));
}

Task GameCraftDive::catchPlant(float delay) {
    co_await Wait::seconds(delay);
    const Ref<GameCraftDive_Item> plant = plants.at(currPosIndex);
    // Checked after the wait, since the game may have ended or the plant gone in the meantime. A
    // take that finds nothing costs no mistake.
    if (finished || !plant->IsActive())
        co_return;
    plant->DeActivate();
    progress->SetCount(++count);
    playAudio(audioCatch);
    showEffect("sparkles", object(), plant->object().position() + beforeThePlayer);
    SendMessage(rightMessage);
    if (count >= maxCount)
        GameOver(true);
}

Task GameCraftDive::takeComplete(float delay) {
    co_await Wait::seconds(delay);
    moveToDirComplete();
}

Task GameCraftDive::outWaterSplash(Vec3 pos, float delay) {
    co_await Wait::seconds(delay);
    const Ref<Object> splash = Templates::create(waterSplashProto, object());
    splash->setPosition(pos);
    splash->get<ObjectExplosion>()->Explode();
}

// The obstacles.

void GameCraftDive::Update_This() {
    if (!isPlaying() || now() - lastObstacleBump <= graceSeconds)
        return;
    for (const Ref<Object>& obstacle : obstacles) {
        if (!obstacle)
            continue;
        // Depth is left out: 30 across and 40 up is a distance of 50 whatever the z.
        const Vec2 offset = obstacle->position() - playerBumper->position();
        Log::debug("{} dv=({}, {})", obstacle->name(), offset.x, offset.y);
        if (glm::length(offset) <= obstacleBumpDist) {
            lastObstacleBump = now();
            onObstacleBump();
        }
    }
}

void GameCraftDive::onObstacleBump() {
    if (finished)
        return;
    misses.add();
    SendMessage(wrongMessage);
    if (misses.isUsedUp())
        GameOver(false);
    if (obstacleBumpSfx) {
        obstacleBumpSfx->object().setPosition(playerBumper->position() + beforeThePlayer);
        obstacleBumpSfx->object().setActive(true);
        obstacleBumpSfx->Activate();
    }
}

// A place.

void GameCraftDive_Item::whenCreated() {
    // The scale from the scene is kept as the full size, and the place then shrinks to nothing
    // until a plant is due.
    baseScale = object().localScale();
    object().setLocalScale({});
}

void GameCraftDive_Item::Activate(float growSeconds, float lifeSeconds, Action onDie) {
    growTime = growSeconds;
    lifeTime = lifeSeconds;
    onDieAction = std::move(onDie);
    isActive = true;
    // Clears what the last plant left, such as a running tween, before the new growth starts.
    Reset();
    tween(object())
        .scaleTo(baseScale)
        .seconds(growTime)
        .ease(Ease::linear)
        .then(this, &GameCraftDive_Item::onGrowComplete);
}

void GameCraftDive_Item::eachFrame() {
    if (startLifeTime >= 0 && now() - startLifeTime >= lifeTime)
        onLifeComplete();
}

void GameCraftDive_Item::onLifeComplete() {
    // A negative time means that no life is being counted, so eachFrame() does not come here again
    // during the fade. isActive stays true until DeActivate().
    startLifeTime = -1;
    tween(object()).fadeTo(0).seconds(growTime).ease(Ease::linear).then(this, &GameCraftDive_Item::onDie);
}

void GameCraftDive_Item::onDie() {
    // Comes first because DeActivate() drops the action.
    onDieAction();
    DeActivate();
}

void GameCraftDive_Item::DeActivate() {
    isActive = false;
    onDieAction = nullptr;
    Reset();
    Log::debug("{} deactivated", object().name());
}

void GameCraftDive_Item::Reset() {
    // This also ends a fade under way, so a plant taken while it fades does not go on to count as
    // lost.
    Tweens::stop(object());
    SetAlpha(1);
    object().setLocalScale({});
    startLifeTime = -1;
}
