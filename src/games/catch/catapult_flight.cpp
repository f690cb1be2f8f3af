/*
 * Throws a flyer from platform to platform by pulling and letting go. A throw ends on a target,
 * where the flyer lands and the location scrolls after it, or on an obstacle or the floor, which
 * costs a try. flyerReady is false from the throw until the landing is complete or Restart() has
 * put the flyer back, and aiming rests meanwhile. currTarget, lastTarget and lastFlyerPos remember
 * where it stood, so that it can stand the same way on the next platform or return to the old one.
 */
#include "games/catch/catapult_flight.h"

#include "behaviours/effects/explosions.h"
#include "behaviours/motion/ballistic.h"
#include "core/account.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "flow/stars.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameFly);

namespace {

constexpr float dropSpeed = 1000; ///< Units per second, from an obstacle to the floor.

} // namespace

void GameFly::Init() {
    InitLocation();
    // The flyer is looked up inside the location that InitLocation() has just chosen.
    initFlyer();
    aim.begin(object(), {traceItem, traceItemCount, catapultRadius, catapultMaxSpeed, g});
    targets = PUBLIC::SortByIndex(Scene::findAllByTag(targetTag));
    targetCountMax = static_cast<int>(targets.size());

    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(targetCountMax, 0);
    progressFail = required<ProgressBar>(progressFailName);
    // This bar starts full and shows the tries that are left.
    progressFail->Init(failCountMax, failCountMax);
    interFace->SetProgressCircle(mostStars, currStars());
    interFace->SetProgressPicture("stars");
    interFace->InitStars(1, 2, 3);
}

void GameFly::InitLocation() {
    const int stars = currLevel ? ACCOUNT::GetStars(currLevel->id) : 0;
    // The stars already earned choose the location: none takes the first, one the second, and two
    // or three the third.
    const int step = std::clamp(stars, 0, 2);
    Log::debug("{} vs {}", step, stars);
    InitLocation(step);
}

void GameFly::InitLocation(int step) {
    // On the first call the first location stands in as the current one, so that it is switched
    // off if another is chosen.
    if (!objLocation)
        objLocation = required(locationNames.at(0));
    // With two locations, a step of 2 becomes 1.
    step = std::min(step, static_cast<int>(locationNames.size()) - 1);
    if (step != currStep)
        objLocation->setActive(false);
    objLocation = required(locationNames[step]);
    objLocation->setPosition({});
    objLocation->setActive(true);
    currStep = step;
}

void GameFly::initFlyer() {
    flyer = objLocation->find(flyerName);
    flyerBaseRotation = flyer->rotation();
    setFlyerSideDV();
    // The flyer's parent in the scene is the platform that it starts from.
    currTarget = flyer->parent();
    setAnimation(flyer, clipIdle);
    interFace->makeWayFor(flyer); // A steep shot flies high, over the gauge.
}

void GameFly::StartGame() {
    Game::StartGame();
    flyerReady = true;
}

int GameFly::currStars() {
    return starsForMistakes(failCount, failCountMax);
}

// Aiming.

void GameFly::Update_This() {
    if (frozen || !isPlaying() || !flyerReady)
        return;
    switch (aim.follow(getFlyerCore(), floorInWorld())) {
    case PullAim::Gesture::none:
        break;
    case PullAim::Gesture::pressed:
        playAudio(audioOnPrepare);
        break;
    case PullAim::Gesture::slack:
        relax();
        break;
    case PullAim::Gesture::pulled:
        updateAnimation(aim.rate());
        break;
    case PullAim::Gesture::released:
        // A zero velocity is no shot, and the flyer stays ready for another pull.
        if (const Vec3 velocity = aim.takeVelocity(); velocity != Vec3())
            throwFlyer(velocity);
        break;
    }
}

/// The finger that leaves for the card has not let go to shoot.
void GameFly::onPauseStart() {
    aim.cancel();
    // A flyer in the air keeps its flying clip.
    if (flyerReady)
        relax();
}

// Gives the offset from an object's origin to the centre of its collider, looking for a sphere,
// then a capsule, then a box. A centre 2 up at a scale of 0.5 gives 1 up; without a collider the
// offset is zero.
Vec3 GameFly::getObjectCore(Ref<Object> obj) {
    Ref<Collider> collider = obj->get<SphereCollider>();
    if (!collider)
        collider = obj->get<CapsuleCollider>();
    if (!collider)
        collider = obj->get<BoxCollider>();
    return collider ? collider->localCentre() * obj->localScale() : Vec3();
}

Vec3 GameFly::getFlyerCore() const {
    return flyer->position() + getObjectCore(flyer) + Vec3(0, 0, 1);
}

void GameFly::updateAnimation(float rate) {
    if (!clipPrepare)
        return;
    const auto player = flyer->getOrAdd<ClipPlayer>();
    player->play(clipPrepare);
    // The clip stands still and serves as a scale of poses: a rate of 0.5 in a clip of two seconds
    // shows the pose at one second.
    player->setClipSpeed(0);
    player->setTime(rate * player->length());
}

void GameFly::relax() {
    // An idle clip that is already playing is left alone, or it would start over with each slack
    // pull.
    if (flyer->getOrAdd<ClipPlayer>()->playingClip() != clipIdle)
        setAnimation(flyer, clipIdle);
}

void GameFly::throwFlyer(Vec3 velocity) {
    flyerReady = false;
    // Noted before the change of parent, because this position is relative to the platform.
    lastFlyerPos = flyer->localPosition();
    lastTarget = currTarget;
    setAnimation(flyer, clipFly);
    flyer->setParent(object());

    const auto flight = flyer->getOrAdd<ObjectBallistic>();
    flight->velocity = velocity;
    flight->floorY = floorInWorld();
    flight->targetTag = targetTag;
    flight->obstacleTag = obstacleTag;
    flight->onTargetAction = {this, &GameFly::onTarget};
    flight->onFloorAction = {this, &GameFly::onFloor};
    flight->onObstacleAction = {this, &GameFly::onObstacle};
    // A flight component added just now starts by this flag; one left from an earlier throw has
    // already started and must be thrown by hand.
    flight->startOnAwake = true;
    if (flight->hasStarted())
        flight->Throw();
    playAudio(audioOnThrow);
}

// Landing.

void GameFly::onTarget(int targetId) {
    Log::debug("target: {}", targetId);
    currTarget = findObjectById(object(), targetId);
    targetCount = getTargetCount(currTarget);
    progressBar->SetCount(targetCount);
    onTargetAudioPlay();
    // The platform's collider goes off, so that the next throw does not strike the platform it
    // starts from.
    if (const auto collider = currTarget->get<Collider>())
        collider->setEnabled(false);
    flyer->setParent(currTarget);
    // The flight must stop here, or it would pull against the landing tween.
    flyer->get<ObjectBallistic>()->Disable();
    showEffect("sparkles", currTarget, flyer->position());
    flyerLanding();
}

int GameFly::getTargetCount(Ref<Object> platform) const {
    const auto found = std::ranges::find(targets, platform);
    // The count is the platform's place in the order, not the number of landings: reaching the
    // third gives 3 even if the second was skipped. An unknown platform gives 0.
    return found == targets.end() ? 0 : static_cast<int>(found - targets.begin()) + 1;
}

void GameFly::flyerLanding() {
    setAnimation(flyer, clipLanding);
    tween(flyer)
        .moveTo(flyerLocalPos())
        .local()
        .seconds(clipLanding ? clipLanding->length() : 0)
        .ease(Ease::linear)
        .then(this, &GameFly::flyerLandingComplete);
}

Vec3 GameFly::flyerLocalPos() const {
    // Keeps the flyer's offset from the platform's centre. Having stood at a height of 50 over a
    // centre at 20, it goes to 65 where the centre is at 35. After a failed throw both platforms
    // are the same and the old position comes out. The values come from throwFlyer(), so a throw
    // must have gone before.
    return lastFlyerPos - getObjectCore(lastTarget) + getObjectCore(currTarget);
}

void GameFly::flyerLandingComplete() {
    Log::debug("landing complete: {} vs {}", targetCount, targetCountMax);
    finished = targetCount >= targetCountMax;
    flyerReady = !finished;
    setAnimation(flyer, clipIdle);
    // The location moves by what separates the flyer from its side point: with the point at x -300
    // and the flyer at 200, it shifts by -500. Depth stays as it is.
    const Vec3 wayBack{flyerSideDV - Vec2(flyer->position()), 0};
    Tween& scroll = tween(objLocation).moveTo(objLocation->position() + wayBack).ease(Ease::linear);
    if (finished) {
        keepWin(currStars());
        // The end waits until the scroll has brought the last platform in.
        scroll.then(this, &GameFly::onFinish);
    }
}

// Falling.

void GameFly::onObstacle(int obstacleId) {
    const Vec3 from = flyer->position();
    // The fall has a fixed speed, so 400 units take 0.4 seconds.
    const float dt = std::abs(from.y - floorInWorld()) / dropSpeed;
    Log::debug("obstacle: {} y={} vs {} dt={}", obstacleId, from.y, floorInWorld(), dt);
    flyer->get<ObjectBallistic>()->Disable();
    showEffect("dizzy", object(), getFlyerCore());
    // The fall ends in onFloor(), so hitting an obstacle costs one try, just like missing
    // everything.
    tween(flyer)
        .moveTo({from.x, floorInWorld(), from.z})
        .seconds(dt)
        .ease(Ease::linear)
        .then(this, &GameFly::onFloor);
}

void GameFly::onFloor() {
    Log::debug("floor");
    // The failure is counted before the bar is set: with three tries, the first one leaves 2.
    progressFail->SetCount(failCountMax - ++failCount);
    outExplosion(flyer->position());
}

void GameFly::outExplosion(Vec3 pos) {
    const Ref<Object> cloud = Templates::create(failExplosionProto, object());
    cloud->setPosition(pos);
    const auto explosion = cloud->get<ObjectExplosion>();
    explosion->Explode();
    flyer->setActive(false);
    // The next try, or the end, waits until the pieces have had their lifetime.
    startTask(onExplosionComplete(explosion->pieceLifeTime));
}

Task GameFly::onExplosionComplete(float dt) {
    co_await Wait::seconds(dt);
    if (failCount < failCountMax)
        Restart();
    else
        GameFail();
}

void GameFly::Restart() {
    flyerReady = true;
    // The parent is set first, since the position that follows is relative to the platform.
    flyer->setParent(currTarget);
    flyer->setRotation(flyerBaseRotation);
    flyer->setLocalPosition(flyerLocalPos());
    flyer->setActive(true);
    flyer->get<ObjectBallistic>()->Enable();
    setAnimation(flyer, clipIdle);
    showEffect("puff", currTarget, getFlyerCore());
}
