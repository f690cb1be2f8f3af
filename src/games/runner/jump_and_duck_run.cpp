/*
 * Sends obstacles and bonuses past a runner, one of each at most at a time, until runTime is over
 * or the mistakes are used up. A thing passes by playing its own clip, and the end of that clip
 * means that it is gone. The runner's component reports the tags it touches; the bump handlers
 * change failCount and raise flags, and Update_This turns those into the display and the loss. The
 * inherited clock, now(), drives the schedule through the next-time fields.
 */
#include "games/runner/jump_and_duck_run.h"

#include "behaviours/effects/blink.h"
#include "behaviours/motion/scrolling_scenery.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameRunNJump);
REGISTER_COMPONENT(GameRunNJump_Runner);

namespace {

constexpr std::string_view obstacleTag = "OBSTACLE";
constexpr std::string_view bonusTag = "BONUS";
// The bar counts hundredths of a second so that it moves smoothly: a runTime of 30 gives it 3000
// steps.
constexpr float barCountsPerSecond = 100;

/// The things with that tag, switched off until their turn.
std::vector<Ref<Object>> putAway(std::string_view tag) {
    const auto things = Scene::findAllByTag(tag);
    for (const Ref<Object>& thing : things)
        thing->setActive(false);
    return things;
}

// Needs a clip that ends; a looping one would never let the next thing come.
bool hasPassed(const Object& thing) {
    return !thing.get<ClipPlayer>()->isPlaying();
}

} // namespace

void GameRunNJump::Init() {
    // After losses in a row the quickest passes are slower.
    minObstacleTime = mix(minObstacleTime, maxObstacleTime, 0.25f * simpleRate(3));

    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(roundHalfEven(runTime * barCountsPerSecond), 0);
    shownMistakes.begin(maxFailCount, interFace, required<ProgressBar>(progressFailName));
    runner = required(runnerName)->getOrAdd<GameRunNJump_Runner>();
    runner->onBump = {this, &GameRunNJump::onBump};
    scenery = object().get<ScrollingScenery>();
    initDamage();

    obstacles = putAway(obstacleTag);
    bonuses = putAway(bonusTag);
    // updateObstacle picks from this list without checking it, whereas availableBonus copes with a
    // lack of bonuses.
    if (obstacles.empty())
        throw std::runtime_error("the scene has no obstacle");
    if (bonuses.empty())
        Log::info("no bonuses found");
    initButton();
}

void GameRunNJump::initDamage() {
    objDamage = damageName.empty() ? nullptr : findWithNameDeep(damageName);
    if (objDamage) {
        // The scale set in the scene is kept as the size to grow to, and the picture waits at
        // scale zero.
        objDamageScale = objDamage->localScale();
        objDamage->setLocalScale({});
    }
}

void GameRunNJump::initButton() {
    Menu::attachTapAction(object(), buttonJumpName, {this, &GameRunNJump::onJump});
    Menu::attachTapAction(object(), buttonDownName, {this, &GameRunNJump::onDown});
}

void GameRunNJump::StartGame() {
    Game::StartGame();
    run();
    // The first obstacle comes after the longest delay, which gives the player time to settle in.
    nextObstacleTime = now() + maxObstacleDelay;
    nextBonusTime = getNextBonusTime();
    if (scenery)
        scenery->start();
}

int GameRunNJump::currStars() {
    return starsForMistakes(failCount, maxFailCount);
}

// The runner.

void GameRunNJump::dodge(RunState state, const Clip& clip, const Sound& sound) {
    // A dodge starts only from running, so a jump cannot be cut short by ducking, nor the reverse.
    if (!isPlaying() || runState != RunState::RUN)
        return;
    runState = state;
    setRunnerClip(clip, 1);
    playAudio(sound);
}

void GameRunNJump::run() {
    runState = RunState::RUN;
    setRunnerClip(clipRun, runClipSpeed);
    // Below any current time, so a run sound may start at once.
    nextRunAudioTime = -1;
}

void GameRunNJump::setRunnerClip(const Clip& clip, float speed) {
    setAnimation(runner->object(), clip, speed);
}

void GameRunNJump::Update_This_Always() {
    // The end of the dodge clip brings the runner back to running, so its length decides how long
    // a dodge lasts.
    if (started && runState != RunState::RUN && !runner->GetAnimation()->isPlaying())
        run();
}

void GameRunNJump::playRunSounds() {
    if (runState != RunState::RUN || audioRun.empty() || now() < nextRunAudioTime || IsAudioPlaying())
        return;
    const Sound sound = Random::pick(audioRun);
    playAudio(sound);
    // Leaves half a second to two seconds of silence after the sound ends.
    nextRunAudioTime = now() + sound->length() + Random::real(0.5f, 2);
}

// What passes.

void GameRunNJump::Update_This() {
    playRunSounds();
    // Comes before the loss, so that the last mistake is shown too.
    if (std::exchange(doProgressFail, false))
        updateProgressFail();
    if (std::exchange(doGameFail, false))
        lose();
    if (!started)
        return;
    updateObstacle();
    updateBonus();
    updateProgressBar();
    if (playTime() > runTime)
        win();
}

void GameRunNJump::updateObstacle() {
    if (obstacle && hasPassed(*obstacle)) {
        std::exchange(obstacle, nullptr)->setActive(false);
        startObstacleTime = -1;
        nextObstacleTime = now() + Random::real(minObstacleDelay, maxObstacleDelay);
    } else if (!obstacle && now() >= nextObstacleTime) {
        obstacle = obstacleRnd.pick(obstacles);
        startObstacleTime = now();
        // Drawn once and used twice: each call gives another random time, and the scenery must
        // move at the pace of this very obstacle.
        const float seconds = getObstacleTime();
        launch(obstacle, seconds);
        if (scenery)
            scenery->speed = passLength / seconds;
    }
}

void GameRunNJump::updateBonus() {
    if (bonus && hasPassed(*bonus)) {
        endBonus();
    } else if (availableBonus()) {
        Log::debug("start bonus");
        bonus = bonusRnd.pick(bonuses);
        launch(bonus, getBonusTime());
    }
}

/// A bonus keeps half a pass away from obstacles.
bool GameRunNJump::availableBonus() const {
    if (bonus || bonuses.empty() || now() < nextBonusTime)
        return false;
    // Measures the time since the current obstacle set out, or the time until the next one is due.
    // If a pass takes 2 seconds, a bonus needs a gap of at least 1.
    const float gap = obstacle ? now() - startObstacleTime : nextObstacleTime - now();
    return gap >= getObstacleTime() / 2;
}

void GameRunNJump::endBonus() {
    std::exchange(bonus, nullptr)->setActive(false);
    nextBonusTime = getNextBonusTime();
}

float GameRunNJump::getNextBonusTime() const {
    return now() + Random::real(minBonusDelay, maxBonusDelay);
}

float GameRunNJump::getObstacleTime() const {
    // Passes go from the longest time towards the shortest as the run goes on.
    return getRated(maxObstacleTime, minObstacleTime, playTime() / runTime);
}

float GameRunNJump::getRated(float from, float to, float rate) {
    // The random window is a quarter of the range and slides along it with the rate. From 4 to 2
    // seconds it lies between 4 and 3.5 at the start, 3.25 and 2.75 halfway, and 2.5 and 2 at the
    // end.
    const float window = (to - from) / 4;
    const float edge = mix(from, to - window, rate);
    return Random::real(edge, edge + window);
}

void GameRunNJump::launch(Ref<Object> thing, float seconds) {
    thing->setActive(true);
    // A bump switched the colliders off in an earlier pass, and things are used again.
    setCollider(thing, true);
    const auto player = thing->get<ClipPlayer>();
    PlayAnimation(player, player->clip, seconds);
}

void GameRunNJump::setCollider(Ref<Object> obj, bool enabled) {
    for (const Ref<Collider>& collider : obj->getInTree<Collider>(Search::all))
        collider->setEnabled(enabled);
}

// Bumps.

void GameRunNJump::onBump(const std::string& tag) {
    Log::debug("bump tag={}", tag);
    // A tag counts only while such a thing is on its way; other tags are ignored.
    if (obstacle && tag == obstacleTag)
        onBumpObstacle();
    else if (bonus && tag == bonusTag)
        onBumpBonus();
}

bool GameRunNJump::acceptBump() {
    // Contacts that follow within one frame's time count as a single bump, and none counts once
    // the loss is pending.
    if (!isPlaying() || doGameFail || now() - lastBumpTime <= deltaTime())
        return false;
    lastBumpTime = now();
    doProgressFail = true;
    return true;
}

void GameRunNJump::onBumpObstacle() {
    Log::debug("bump obstacle");
    if (!acceptBump())
        return;
    // One obstacle costs at most one mistake in a pass; launch switches its colliders on again.
    setCollider(obstacle, false);
    doGameFail = ++failCount >= maxFailCount;
}

void GameRunNJump::onBumpBonus() {
    if (!acceptBump())
        return;
    failCount = std::max(failCount - 1, 0);
    // The position is read before endBonus clears the reference.
    showEffect("hearts", object(), bonus->position());
    setCollider(bonus, false);
    endBonus();
    playAudio(audioBonus);
}

void GameRunNJump::updateProgressBar() {
    progressBar->SetCount(roundHalfEven(playTime() * barCountsPerSecond));
}

void GameRunNJump::updateProgressFail() {
    const int lastFailCount = shownMistakes.count();
    // The difference is 1 after a hit, -1 after a bonus and 0 after a bonus without mistakes to
    // forgive; only a hit shows damage.
    if (failCount > lastFailCount)
        outDamage();
    shownMistakes.add(failCount - lastFailCount);
}

// The damage picture grows for the first quarter of damageTime and shrinks for the rest: 0.5 and
// 1.5 seconds out of 2.
void GameRunNJump::outDamage() {
    blinkRunner();
    playAudio(audioDamage);
    if (objDamage)
        tween(objDamage)
            .scaleTo(objDamageScale)
            .seconds(damageTime * 0.25f)
            .ease(Ease::linear)
            .then(this, &GameRunNJump::closeDamage);
    SendMessage(onDamageMessage);
}

void GameRunNJump::closeDamage() {
    tween(objDamage).scaleTo({}).seconds(damageTime * 0.75f).ease(Ease::linear);
}

void GameRunNJump::blinkRunner() {
    // The blink is set up at the first hit and only restarted later.
    if (!runnerBlink) {
        runnerBlink = runner->object().getOrAdd<ObjectBlink>();
        runnerBlink->blinkCount = 3;
        runnerBlink->alphaMin = 0.5f;
        runnerBlink->blinkTime = damageTime;
        runnerBlink->ignoreTap = true;
        Log::debug("damageTime={}", damageTime);
    }
    runnerBlink->StartBlink();
}

// The end.

void GameRunNJump::win() {
    finished = true;
    // Speed 0 holds the runner in this clip.
    setRunnerClip(clipDown, 0);
    runner->Sleep();
    if (obstacle)
        obstacle->setActive(false);
    if (scenery)
        scenery->stop();
    GameWin(currStars(), "mistakes", failCount);
}

void GameRunNJump::lose() {
    finished = true;
    if (scenery) {
        scenery->stop();
        if (obstacle) // It belongs to the ground, which now stands.
            obstacle->get<ClipPlayer>()->setClipSpeed(0);
    }
    GameFail();
}

// The runner's component.

void GameRunNJump_Runner::whenStarted() {
    getRigidBody()->sleepThreshold = 0;
}

Ref<ClipPlayer> GameRunNJump_Runner::GetAnimation() {
    return object().getOrAdd<ClipPlayer>();
}

// Gives the object a body of its own on first need, without gravity and locked to the plane; later
// calls find the same one.
Ref<Body> GameRunNJump_Runner::getRigidBody() {
    if (const auto own = object().get<Body>())
        return own;
    const auto body = object().add<Body>();
    body->useGravity = false;
    body->lock = Lock::plane;
    return body;
}

void GameRunNJump_Runner::whenContactBegins(const Contact& contact) {
    Log::debug("onBump");
    std::string tag = contact.otherTag;
    // An obstacle's colliders may sit on untagged children, so the tag of the direct parent is
    // tried as well.
    if (tag == Object::noTag && contact.other && contact.other->parent())
        tag = contact.other->parent()->tag();
    if (tag != Object::noTag)
        onBump(tag);
    Sleep(1); // So that the blow does not carry the runner away.
}

void GameRunNJump_Runner::Sleep(float delay) {
    getRigidBody()->sleep();
    // Drops an earlier timer, which would wake the body too soon: after bumps at 0 and 0.6 seconds
    // it wakes at 1.6, not at 1. Without a delay it sleeps until WakeUp is called.
    waking.stop();
    if (delay > 0)
        waking = startTask(restartRigidBody(delay));
}

void GameRunNJump_Runner::WakeUp() {
    getRigidBody()->wake();
}

Task GameRunNJump_Runner::restartRigidBody(float delay) {
    co_await Wait::seconds(delay);
    WakeUp();
}
