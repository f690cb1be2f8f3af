/*
 * Flies obstacles and bonuses past two runners and settles what they hit. Each runner tests its
 * own body every frame and reports a hit to the game, which only notes it in `dFailCount`.
 * `Update_This` then adds the note to the mistakes, decides between loss and win, and launches the
 * next obstacle when its time has come. `finish` has to run before the result is declared, as it
 * switches the runners off and fades what still flies.
 */
#include "games/runner/team_run.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/motion/scrolling_scenery.h"
#include "core/touch/touch_controller.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "flow/cards/menu.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameRunTeam);
REGISTER_COMPONENT(GameRunTeam_Runner);

// The easing comes first because `initBars` sizes the progress bar by the shortened `raceTime`.
// The jump buttons take runners 0 and 1, so `runnerNames` needs at least two entries, in button
// order.
void GameRunTeam::Init() {
    easeAfterLosses();
    Menu::AttachTouchAction(object(), "button-1", {this, &GameRunTeam::onJump1});
    Menu::AttachTouchAction(object(), "button-2", {this, &GameRunTeam::onJump2});
    for (const std::string& name : runnerNames) {
        runners.push_back(required(name)->add<Runner>());
        runners.back()->Init(obstacleTag, bonusTag, duringPlay(&GameRunTeam::onObstacle));
    }
    scenery = object().get<ScrollingScenery>();
    initBars();
}

/// Two losses in a row keep the whole race at its opening pace; each of the first three shortens it.
void GameRunTeam::easeAfterLosses() {
    const float ease = simpleRate(2);
    maxObstacleSpeed = mix(maxObstacleSpeed, minObstacleSpeed, ease);
    minObstacleDelay = mix(minObstacleDelay, maxObstacleDelay, ease);
    // With 90 seconds, an ease of 1 leaves 63, and three or more losses in a row leave 45.
    raceTime *= failsInRow() < 3 ? 1 - 0.3f * ease : 0.5f;
}

void GameRunTeam::initBars() {
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(roundHalfEven(raceTime), 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    // Starts full, since it shows the lives left and not the mistakes made.
    progressFail->Init(failCountMax, failCountMax);
    interFace->SetProgressCircle(failCountMax, failCountMax);
    interFace->SetProgressPicture("lives");
    interFace->InitStars(failCountMax, 2, 1);
}

void GameRunTeam::StartGame() {
    Game::StartGame();
    for (const Ref<Runner>& runner : runners)
        runner->Play(Runner::State::RUN);
    // The first launch waits a whole delay too, about `maxObstacleDelay`, as the race has hardly
    // begun.
    nextStartTime = getNextStartTime();
    if (scenery)
        scenery->start();
}

int GameRunTeam::currStars() {
    return starsForMistakes(failCount, failCountMax);
}

void GameRunTeam::jump(Runner& runner) {
    if (isPlaying())
        runner.Play(Runner::State::JUMP);
}

void GameRunTeam::Update_This() {
    if (!isPlaying())
        return;
    // Settled before the tests below, and the loss is tested before the win: a last life lost in
    // the step in which time runs out still loses.
    countPendingFails();
    if (failCount >= failCountMax) {
        finish();
        GameFail();
    } else if (playTime() >= raceTime) {
        finish();
        GameWin(currStars(), "mistakes", failCount);
    } else {
        progress->SetCount(playTime());
        if (now() >= nextStartTime) {
            StartObstacle();
            // Counted from now and not from the time that was due, so launches missed in a long
            // frame are not made up in a burst.
            nextStartTime = getNextStartTime();
        }
    }
}

void GameRunTeam::countPendingFails() {
    if (dFailCount == 0)
        return;
    // The note is read and cleared in one go. A bonus taken with no mistakes on record is not
    // saved up: 0 - 1 is clamped to 0.
    failCount = std::clamp(failCount + std::exchange(dFailCount, 0), 0, failCountMax);
    progressFail->SetCount(failCountMax - failCount);
}

/// What is still in flight melts away, and trips nobody.
void GameRunTeam::finish() {
    finished = true;
    for (const Ref<Runner>& runner : runners)
        runner->setEnabled(false);
    // Bonuses that were taken leave empty entries here until the next sweep in `StopObstacle`.
    for (const Ref<Object>& obstacle : obstacles)
        if (obstacle)
            tween(obstacle).fadeTo(0);
    if (scenery)
        scenery->stop();
}

void GameRunTeam::StartObstacle() {
    // On a screen 2000 wide with an `obstacleSize` of 1000 the flight is 3000 long, from x = 1500
    // to -1500 when `dir` is 1. At speed 300 it takes 10 seconds. The speed is fixed at launch, so
    // the race's growing pace shows only in later launches.
    const float length = TouchObject::screenSize().x + obstacleSize;
    const Vec3 from{static_cast<float>(dir) * length / 2, 0, 0};
    const auto obstacle = obstacles.emplace_back(rnd.pick(obstacleProtos)->copy(object()));
    obstacle->setPosition(from);
    obstacle->setActive(true);
    const float speed = mix(minObstacleSpeed, maxObstacleSpeed, raceRate());
    tween(obstacle)
        .moveTo(-from)
        .local()
        .seconds(length / speed)
        .ease(Ease::linear)
        .then(this, [this, obstacle] { StopObstacle(obstacle); });
}

void GameRunTeam::StopObstacle(Ref<Object> obstacle) {
    // Deleted before the sweep, so that its own entry is empty by then and goes as well.
    Delete(obstacle);
    // Bonuses that were taken have left empty entries too.
    std::erase_if(obstacles, [](const Ref<Object>& entry) { return !entry; });
}

void GameRunTeam::onObstacle(Ref<Object> obstacle) {
    constexpr float secondsOfGrace = 0.3f;
    if (!obstacle)
        return Log::info("obstacle: null");
    // One grace period serves both runners and both kinds of thing: after a counted hit, whatever
    // is reported within 0.3 seconds changes nothing.
    if (now() - lastFailTime <= secondsOfGrace)
        return;
    lastFailTime = now();
    if (obstacle->tag() == bonusTag) {
        --dFailCount;
        playAudio(onBonusAudio);
    } else {
        ++dFailCount;
    }
}

void GameRunTeam_Runner::whenCreated() {
    body = findWithNameDeep("body");
    player = object().get<ObjectAnimationPlayer>();
}

void GameRunTeam_Runner::Init(std::string_view obstacles, std::string_view bonuses,
                              Callback<Ref<Object>> whenHit) {
    obstacleTag = obstacles;
    bonusTag = bonuses;
    onObstacle = std::move(whenHit);
}

void GameRunTeam_Runner::Play(State wanted) {
    // A press during a jump or bump is dropped, not queued. UNKNOWN is let through for the first
    // run; the runner's own changes go through `playState`, which has no such test.
    if ((state == State::UNKNOWN || state == State::RUN) && state != wanted)
        playState(wanted);
}

void GameRunTeam_Runner::playState(State newState) {
    state = newState;
    lastStateTime = now();
    player->Play(state == State::BUMP ? 2 : state == State::JUMP ? 1 : 0);
}

void GameRunTeam_Runner::eachFrame() {
    meetThings();
    // Jumps and bumps last over half a second, and longer if their clip does.
    if (state != State::RUN && now() - lastStateTime > 0.5f && !player->IsPlaying())
        playState(State::RUN);
}

void GameRunTeam_Runner::meetThings() {
    const Vec2 onScreen = Camera::main()->worldToScreen(body->position());
    const auto thing = TouchObjectController::hitObject(onScreen, 0);
    if (!thing)
        return;
    // Only a running runner trips, so a jump clears the obstacle, and one that is still there
    // during the bump does not count again. A bonus is taken in any state.
    if (thing->tag() == obstacleTag && state == State::RUN) {
        playState(State::BUMP);
        showEffect("puff", object(), body->position());
        onObstacle(thing);
    } else if (thing->tag() == bonusTag) {
        onObstacle(thing);
        take(thing);
    }
}

/// Rising may replace the bonus's own flight, so it has to be deleted here.
void GameRunTeam_Runner::take(Ref<Object> bonus) {
    // The bonus rises for 0.5 seconds, longer than the grace of 0.3, so with its colliders on it
    // could be met and counted a second time.
    for (const Ref<Collider>& collider : bonus->getAll<Collider>())
        collider->setEnabled(false);
    showEffect("hearts", object(), body->position());
    tween(bonus).moveBy({0, 500, 0}).seconds(0.5f);
    tween(bonus).fadeTo(0).seconds(0.5f).then(this, [bonus] { Delete(bonus); });
}
