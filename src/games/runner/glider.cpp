/*
 * Runs a sled ride in which a pending doFail flag leads to a display of the lives left and, at
 * maxFailCount, to the loss. The sled's component passes its contacts to the game through two
 * callbacks. It picks its own clip by how long nothing has been touched.
 */
#include "games/runner/glider.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "flow/cards/menu.h"

REGISTER_COMPONENT(GameGlide);
REGISTER_COMPONENT(GameGlideRunner);

void GameGlide::correctParams() {
    // At a rate of 1 the level allows two more mistakes and is a quarter shorter.
    const float rate = simpleRate(3);
    maxFailCount = roundHalfEven(maxFailCount + 2 * rate);
    maxDist = roundHalfEven(maxDist * (1 - 0.25f * rate));
}

/// Three kinds of hill at first, and more with the distance.
int GameGlide::hardestHill(float share, int lastIndex) const {
    return ceilToInt(share * lastIndex) + 2;
}

void GameGlide::Init() {
    SledGame::Init();
    const auto sled = runner->object().getOrAdd<GameGlideRunner>();
    sled->onCollisionEnter = {this, &GameGlide::onRunnerCollisionEnter};
    sled->onCollisionExit = {this, &GameGlide::onRunnerCollisionExit};
    Menu::attachTapAction(object(), "button-up", duringPlay(&GameGlide::onUp));
    Menu::attachTapAction(object(), "button-down", duringPlay(&GameGlide::onDown));
}

void GameGlide::ride() {
    if (!std::exchange(doFail, false))
        return;
    showLivesLeft();
    if (failCount >= maxFailCount)
        lose();
}

int GameGlide::currStars() {
    if (failCount == 0)
        return 3;
    return failCount == failCount2Stars() ? 2 : failCount <= maxFailCount ? 1 : 0;
}

void GameGlideRunner::whenCreated() {
    anime = findWithNameDeep("anime")->getOrAdd<ClipPlayer>();
}

void GameGlideRunner::setClip(const Clip& clip) {
    // Contacts ask for the same clip in each physics step; without this check they would restart
    // it each time.
    if (std::exchange(currClip, clip) == clip)
        return;
    PlayAnimation(anime, clip);
    if (clip == clipFly)
        playAudio(rndFlyAudio.pick(onFlyAudios));
}

void GameGlideRunner::whenContactLasts(const Contact& contact) {
    setClip(clipRide);
    flyStartTime = -1;
    onCollisionEnter(contact);
}

void GameGlideRunner::whenContactEnds(const Contact& contact) {
    onCollisionExit(contact);
    // If something else is still touched, its next step sets this back to -1.
    flyStartTime = now();
}

void GameGlideRunner::eachFrame() {
    constexpr float longestHop = 0.5f; // Seconds.
    // A gap of 0.3 seconds still looks like riding, one of 0.6 like flying.
    if (flyStartTime >= 0 && now() - flyStartTime > longestHop)
        setClip(clipFly);
}
