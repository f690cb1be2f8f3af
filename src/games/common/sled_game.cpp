/*
 * Sets up the sled, the bars and the row of hills, then measures progress by how far the row has
 * been moved back under the sled. Each frame of play either wins at maxDist or hands over to ride.
 * Collisions arrive separately and change failCount, leaving doFail set as a note; calling
 * showLivesLeft and lose is left to the derived game. Once finished is set, neither play nor new
 * contacts have an effect.
 */
#include "games/common/sled_game.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

namespace {

constexpr std::string_view bonusTag = "BONUS";
constexpr std::string_view obstacleTag = "OBSTACLE";

bool isGround(const Contact& contact) {
    return contact.otherTag != bonusTag && contact.otherTag != obstacleTag;
}

} // namespace

REGISTER_COMPONENT(SledGame);

void SledGame::Init() {
    // Comes first, so that the eased limits are in place when the bars and the row are set up from
    // them.
    correctParams();
    initRunner();
    initProgress();
    hillRow.buildHills(object(), *required(hillsContainer), runner->object(), hillsWidth, [this] {
        // Rolling back counts as no distance. At 2500 of 10000 the share is 0.25; it can pass 1
        // when the sled slides on after a win.
        return hardestHill(std::max(hillRow.distance(), 0.0f) / maxDist, hillRow.templateCount() - 1);
    });
}

void SledGame::initRunner() {
    runner = required<Body>(runnerName);
    // Asleep and without gravity, the sled keeps its place until StartGame.
    runner->sleep();
    runner->useGravity = false;
    runnerExplosion = runner->object().find(runnerExplosionName);
    runnerExplosion->setActive(false);
}

void SledGame::initProgress() {
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxDist, 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    progressFail->Init(maxFailCount, maxFailCount);
    interFace->InitStars(maxFailCount, failCount2Stars(), 1);
    interFace->SetProgressCircle(maxFailCount, maxFailCount);
    interFace->SetProgressPicture("lives");
}

void SledGame::StartGame() {
    Game::StartGame();
    runner->wake();
    runner->useGravity = true;
}

/// The sled slides on behind the card of the result, so the hills must keep up with it there too.
void SledGame::Update_This_Always() {
    if (object().isHeld())
        return;
    // The row moves first, so that updateHills judges the hills by where they stand in this frame.
    hillRow.scroll();
    hillRow.updateHills();
    stopAtStartLine();
}

void SledGame::Update_This() {
    if (finished)
        return;
    progress->SetCount(std::max(hillRow.distance(), 0.0f));
    if (hillRow.distance() >= maxDist) {
        finished = true;
        GameWin(currStars(), resultKey(), roundHalfEven(failCount));
    } else {
        ride();
    }
}

/// The row grows only ahead, so a sled that rolled on backwards would drop off its end.
void SledGame::stopAtStartLine() {
    // Forward is -x, so this removes backward speed and leaves forward speed as it is.
    if (hillRow.distance() < 0)
        runner->velocity.x = std::min(runner->velocity.x, 0.0f);
}

// Pressing down needs forward motion; a kick forward needs ground, a pause since the last kick of
// either kind, and a speed below the limit. Impulses grow with gravity: at a strength of 1000,
// down gives (400, -400).
void SledGame::runnerDown(bool down) {
    const bool allowed = down ? runner->velocity.x < 0
                              : runnerOnLand && now() - lastImpulseTime > minImpulseDelay &&
                                    glm::length(runner->velocity) < runnerMaxSpeed;
    if (!allowed)
        return;
    const Vec3 kick = down ? Vec3(0.4f, -0.4f, 0) : Vec3(-0.2f, 0.2f, 0);
    runner->addImpulse(kick * glm::length(Physics::gravity()));
    lastImpulseTime = now();
}

void SledGame::onRunnerCollisionEnter(const Contact& contact) {
    if (finished)
        return;
    runnerOnLand = true;
    if (isGround(contact)) {
        if (std::ranges::count(groundIds, contact.otherId) == 0)
            groundIds.push_back(contact.otherId);
    } else if (contact.otherTag == bonusTag) {
        takeBonus(contact.other);
    } else {
        hitObstacle(contact.otherId);
    }
}

void SledGame::onRunnerCollisionExit(const Contact& contact) {
    if (!isGround(contact))
        return;
    std::erase(groundIds, contact.otherId);
    // At a joint the sled may touch two hills; leaving one still leaves the other in the list, so
    // it stays on land.
    runnerOnLand = !groundIds.empty();
}

void SledGame::takeBonus(Ref<Object> bonus) {
    if (!bonus || !bonus->isActive())
        return; // Another part of the sled has taken it in the same step.
    bonus->setActive(false);
    showEffect("hearts", runner->object(), bonus->position());
    failCount = std::max(failCount - 1, 0.0f);
    doFail = true;
    playAudio(onBonusAudio);
}

void SledGame::hitObstacle(int id) {
    // The same obstacle again has a grace of 2 seconds, a different one half a second. Ignored
    // hits restart the clock too: touching one obstacle at 0, 1.5 and 3 seconds costs a single
    // life.
    const float secondsOfGrace = std::exchange(lastColliderId, id) == id ? 2 : 0.5f;
    if (now() - std::exchange(lastObstacleTime, now()) <= secondsOfGrace)
        return;
    ++failCount;
    doFail = true;
    playAudio(onObstacleAudio);
    showEffect("puff", runner->object(), runner->object().position());
    startTask(outExplosion(1));
}

Task SledGame::outExplosion(float delay) {
    runnerExplosion->setActive(true);
    co_await Wait::seconds(delay);
    runnerExplosion->setActive(false);
}

void SledGame::showLivesLeft() {
    progressFail->SetCount(maxFailCount - failCount);
    // The circle gets a whole number: 10 lives less 2.5 leave 7.5, shown as 8.
    interFace->SetProgressCircle(roundHalfEven(maxFailCount - failCount));
}

void SledGame::lose() {
    finished = true;
    GameFail();
}
