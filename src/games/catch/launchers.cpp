/*
 * One thing at a time goes through a cycle. Prepare loads the current launcher and plays its
 * swing, the end of the swing calls ThrowItem, and the flight reports either the target or the
 * floor. The result goes through onThrowComplete, which ends the level or calls Prepare again.
 * With goBack, a hit on anything but the last thing is recorded only after a second flight, to the
 * next launcher. All these steps share currLauncherIndex, catapult and series.item(), so the order
 * in which they change matters.
 */
#include "games/catch/launchers.h"

#include "behaviours/effects/object_animator.h"
#include "behaviours/message_match.h"
#include "behaviours/motion/ballistic.h"
#include "behaviours/motion/turning.h"
#include "engine/base/random.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameThrowAuto);

namespace {

/// Seconds. A thing that was caught as it left its launcher must not shoot back at an endless speed.
constexpr float shortestThrowBack = 0.3f;
constexpr float throwOutDistance = 1000;

} // namespace

void GameThrowAuto::Init() {
    Log::debug("INIT");
    series.initItemsSet(required(itemProtoSetName));
    for (const std::string& name : launcherNames)
        launchers.push_back(required(name));
    for (const std::string& name : progressBarNames) {
        const auto bar = required<ProgressBar>(name);
        // The series has to be filled before this, as its size is the length of the bar.
        bar->Init(series.size(), 0);
        series.addBar(bar);
    }
    interFace->InitStars(maxFailCount, 2, 1);
    interFace->SetProgressCircle(maxFailCount, maxFailCount);
    interFace->SetProgressPicture("lives");
    // The index starts at -1, so launchers that take turns begin with number 0.
    currLauncherIndex = getRandomLauncherIndex();
}

void GameThrowAuto::StartGame() {
    Log::debug("StartGame");
    Game::StartGame();
    Restart();
}

void GameThrowAuto::CatchMessage_This(const std::string& message) {
    // The message can restart a running level, but not one that has been won or lost.
    if (matches(message, messageToStart) && !finished)
        Restart();
}

int GameThrowAuto::currStars() {
    return starsForMistakes(series.misses(), maxFailCount);
}

int GameThrowAuto::getRandomLauncherIndex() const {
    const int count = static_cast<int>(launchers.size());
    if (!launchersQueue)
        return Random::integer(0, count);
    // With three launchers, 2 is followed by 0. The caller has to store the result, since nothing
    // is changed here.
    return currLauncherIndex + 1 < count ? currLauncherIndex + 1 : 0;
}

void GameThrowAuto::Restart() {
    Log::debug("--- GAME RESTART --");
    series.reset();
    interFace->SetProgressCircle(maxFailCount);
    Prepare();
}

void GameThrowAuto::Prepare() {
    // The index was chosen earlier, in Init or at the latest hit. After a thing has missed the
    // target, the same launcher therefore throws again.
    const Ref<Object> launcher = launchers.at(currLauncherIndex);
    Log::debug("-- GAME PREPARE -- {}", launcher->name());
    catapult = launcher->find("CATAPULT");
    series.addThrowItem(launcher->find("ITEM-PLACE"));
    catapultAnimator = launcher->getOrAdd<ObjectAnimator>();
    // Set anew for each throw, because swingBack clears it.
    catapultAnimator->onFinishAction = {this, &GameThrowAuto::ThrowItem};
    catapultAnimator->startPlay();
}

Vec3 GameThrowAuto::throwVelocity() const {
    const float angle = glm::radians(Random::real(catapultMinAngle, catapultMaxAngle));
    const float speed = Random::real(catapultMinSpeed, catapultMaxSpeed);
    // A catapult to the right of x = 0 throws left. At x = 300, a speed of 100 and 30 degrees give
    // about (-86.6, 50).
    const float towardsCentre = catapult->position().x > 0 ? -1 : 1;
    return {towardsCentre * speed * std::cos(angle), speed * std::sin(angle), 0};
}

void GameThrowAuto::ThrowItem() {
    Log::debug("--- GAME THROW --- {}", now());
    timeThrowStart = now();
    series.moveToLaunch(object(), catapult->position());
    const Ref<Object> item = series.item();
    // A thing that brings its own body keeps the settings of that body.
    if (!item->get<Body>()) {
        const auto body = item->add<Body>();
        body->lock = Lock::plane;
        body->useGravity = false; // The flight has its own.
    }

    const auto flight = item->add<ObjectBallistic>();
    flight->velocity = throwVelocity();
    // With the controller at y = 100 and a floorY of -300, the flight ends at -200.
    flight->floorY = object().position().y + floorY;
    flight->g = g;
    flight->targetName = targetName;
    flight->targetRadius = targetRadius;
    flight->onTargetAction = {this, &GameThrowAuto::onTarget};
    flight->onFloorAction = {this, &GameThrowAuto::onFloor};

    const auto spin = item->add<ObjectRotate>();
    spin->loop = true;
    spin->rotationTime = 4;
    spin->rotationNumber = 5;
    spin->activateOnTap();
    playAudio(randomThrowAudio.pick(audioOnThrow));
    swingBack();
}

void GameThrowAuto::swingBack() {
    // The swing is now played backwards from its end. If the action were left in place, the end of
    // this return would throw again.
    catapultAnimator->onFinishAction = nullptr;
    catapultAnimator->setSpeed(-1);
    catapultAnimator->setPhase(1);
    catapultAnimator->startPlay();
}

void GameThrowAuto::onTarget(int) {
    // Chosen before anything else, because ThrowItemBack aims at the launcher with this index.
    // Without goBack, it is the one that Prepare loads next.
    currLauncherIndex = getRandomLauncherIndex();
    playAudio(randomTargetAudio.pick(audioOnTarget));
    showEffect("sparkles", object(), series.item()->position());
    // This hit is not recorded yet, so a remainder of 1 means that the present thing is the last.
    if (goBack && series.remaining() > 1)
        return ThrowItemBack();
    if (goBack) {
        // The last thing flies out of the scene while its hit is counted at once, so the win does
        // not wait for it. The landing action holds its own reference and deletes the thing. letGo
        // comes afterwards, since both the capture and ThrowItemBack read series.item().
        ThrowItemBack(true, nullptr, {this, [last = series.item()] { Delete(last); }});
        series.letGo();
    }
    countHit();
}

void GameThrowAuto::ThrowItemBack() {
    ThrowItemBack(false, {this, &GameThrowAuto::onTargetBack}, {this, &GameThrowAuto::onFloor});
}

void GameThrowAuto::ThrowItemBack(bool throwOut, Callback<int> arrival, Action landing) {
    const auto flight = series.item()->get<ObjectBallistic>();
    // The way back takes as long as the way out, 1.2 seconds for 1.2, but a catch after 0.1
    // seconds is returned in 0.3.
    const float dt = std::max(now() - timeThrowStart, shortestThrowBack);
    Log::debug("--- GAME THROW BACK --- velocity=({}, {}) time={} dt={}", flight->velocity.x,
               flight->velocity.y, now(), dt);
    // Both actions are replaced before the new throw, or arriving at the launcher would count as
    // reaching the target again.
    flight->onTargetAction = std::move(arrival);
    flight->onFloorAction = std::move(landing);

    const Ref<Object> launcher = launchers[currLauncherIndex];
    if (throwOut) {
        // For a launcher at x = 400 and a controller at 0, the thing is aimed at x = 1400.
        const float side = glm::sign(launcher->position().x - object().position().x);
        flight->targetRadius = 0; // Or the flight would end where it starts, at the target.
        flight->Throw(launcher->position() + Vec3(side * throwOutDistance, 0, 0), dt);
    } else {
        flight->Throw(launcher, dt);
    }
    Log::debug("velocity=({}, {})", flight->velocity.x, flight->velocity.y);
}

void GameThrowAuto::onTargetBack(int) {
    playAudio(randomTargetAudio.pick(audioOnTarget));
    countHit();
}

void GameThrowAuto::countHit() {
    // By the time the message goes out, the next thing has been prepared or the level has ended.
    onThrowComplete(1, 0);
    SendMessage(onHitMessage);
}

void GameThrowAuto::onFloor() {
    playAudio(randomLostAudio.pick(audioOnLost));
    // Has to precede onThrowComplete, which may put the next thing into the series.
    showEffect("puff", object(), series.item()->position());
    onThrowComplete(0, 1);
    SendMessage(onMissMessage);
}

void GameThrowAuto::onThrowComplete(int dOk, int dFail) {
    series.record(dOk, dFail);
    interFace->SetProgressCircle(maxFailCount - series.misses());
    // A loss is tested first, so a last thing that is also one miss too many loses the level.
    const bool lost = series.misses() >= maxFailCount;
    finished = lost || series.remaining() == 0;
    if (lost)
        GameFail();
    else if (finished)
        GameWin(currStars(), "missed", series.misses());
    else
        Prepare();
}
