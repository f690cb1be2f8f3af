/*
 * Keeps a tilting thing upright against gusts for as long as the player can. During play, a frame
 * starts or ends a gust, adds the gust and the player's force to currAngle, and then checks for
 * the two ends: tipping over or reaching the gold time. Both go through endPlay(), which judges by
 * the time survived, and afterwards the tilt settles back. SteeringTrack keeps no score; it draws
 * the rail, the advice and the pointer's knob.
 */
#include "games/catch/balance.h"

#include "core/touch_object.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/outcome.h"

REGISTER_COMPONENT(GameBallance);
REGISTER_COMPONENT(SteeringTrack);

namespace {

constexpr const char* gustMessage = "GUST";
constexpr float shortestGust = 3; // Seconds.
constexpr float longestGust = 10;
constexpr float steadyAngle = 5;  // A gust gives up early against a tilt below this.
constexpr float settledAngle = 1; // Level enough, after the end.

} // namespace

void GameBallance::Init() {
    shakeObjs = getObjs(shakeNames);
    moveObjs = getObjs(moveNames);
    const int seconds = roundHalfEven(timeGold);
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(seconds, 0);
    interFace->InitStars(timeGold, timeSilver, timeCooper);
    interFace->SetProgressCircle(seconds, seconds);
    interFace->SetProgressPicture("time");
}

std::vector<Ref<Object>> GameBallance::getObjs(const std::vector<std::string>& names) const {
    std::vector<Ref<Object>> objs;
    for (const std::string& name : names)
        objs.push_back(required(name));
    return objs;
}

void GameBallance::StartGame() {
    Game::StartGame();
    nextForceTime = getNextForceTime();
    // The rest positions run parallel to moveObjs and are read by index in setShakersMovers(), so
    // nothing may tilt before this loop has run.
    for (const Ref<Object>& slider : moveObjs)
        moveObjsBasePos.push_back(slider->localPosition());
}

int GameBallance::currStars() {
    // A negative startTime means that play has not begun, and counts as no time.
    const float elapsed = startTime < 0 ? 0 : playTime();
    return elapsed >= timeGold ? 3 : elapsed >= timeSilver ? 2 : elapsed >= timeCooper ? 1 : 0;
}

void GameBallance::Update_This() {
    if (!isPlaying())
        return;
    runGusts();
    // The lean changes the gust's push. With a force of 10 and a limit of 45 degrees, it adds 5
    // degrees a second when upright, 15 at 45, nothing at -22.5, and beyond that it pushes the
    // other way.
    tiltBy(deltaTime() * (getAcceleratorForce() + force * (currAngle / maxShakeAngle + 0.5f)));
    if (std::abs(currAngle) > maxShakeAngle)
        return endPlay();
    showTime();
    if (playTime() >= timeGold)
        endPlay();
}

void GameBallance::Update_This_Always() {
    // Takes off a share of the remaining angle, so the return is quick at first and then slows;
    // from 45 degrees it takes about four seconds.
    if (finished && std::abs(currAngle) > settledAngle)
        tiltBy(-currAngle * deltaTime());
}

Vec2 GameBallance::MouseForceCore() const {
    // Not stored, so that the centre stays the centre when the window changes its size.
    return mouseForceCore == Vec2() ? Vec2(Screen::width(), Screen::height()) / 2.0f : mouseForceCore;
}

float GameBallance::getAcceleratorForce() const {
    // On a screen 1000 wide with the centre as neutral, a pointer at 750 gives 0.5. With forceMax
    // at 20 and the device level, that makes 15 degrees a second.
    const float pointing = (Input::pointerPosition().x - MouseForceCore().x) / (Screen::width() * 0.5f);
    return forceMax * (Input::tilt().x + pointing) * 1.5f;
}

void GameBallance::runGusts() {
    if (force == 0 && now() > nextForceTime) {
        force = getRandomForce();
        lastForceTime = now();
        stopForceTime = now() + Random::real(shortestGust, longestGust);
        SendMessage(gustMessage);
    }
    // The angle keeps its sign here, so a lean to the negative side counts as withstood too, once
    // the gust has blown for its shortest time.
    const bool isWithstood = currAngle < steadyAngle && now() - lastForceTime > shortestGust;
    if (force != 0 && (now() > stopForceTime || isWithstood)) {
        // The calm is measured from the end of the gust, not from its start.
        nextForceTime = getNextForceTime();
        force = 0;
    }
}

/// Stronger with each star, and always to the side of the first gust.
float GameBallance::getRandomForce() {
    // With forceMax at 20, the draw lies between 4 and 10 without a star, and between 4 and about
    // 16.7 with two.
    const float drawn = Random::real(forceMax / 5, forceMax * mix(0.5f, 1, currStars() / 3.0f));
    lastForce = lastForce == 0 ? drawn : std::copysign(drawn, lastForce);
    return lastForce;
}

float GameBallance::getNextForceTime() const {
    return now() + Random::real(delayTimeMin, delayTimeMax);
}

void GameBallance::tiltBy(float dangle) {
    currAngle += dangle;
    setShakersMovers(dangle, currAngle);
}

void GameBallance::setShakersMovers(float dangle, float angle) {
    // Shakers turn by the change and so keep the rotation they began with, while movers are placed
    // afresh from the whole angle. At 15 of 45 degrees and a width of 300, they stand 100 from
    // their rest.
    for (const Ref<Object>& shaker : shakeObjs)
        shaker->rotateBy({0, 0, -dangle});
    const Vec3 slide{maxMoveWidth * angle / maxShakeAngle, 0, 0};
    for (std::size_t i = 0; i < moveObjs.size(); ++i)
        moveObjs[i]->setLocalPosition(moveObjsBasePos[i] + slide);
}

void GameBallance::showTime() {
    progressBar->SetCount(playTime());
    interFace->SetProgressCircle(roundHalfEven(timeGold - playTime()));
    // The exchange stores the new number at once, so a star is announced in one frame and not
    // again.
    if (const int stars = currStars(); stars > std::exchange(starsEarned, stars))
        SendMessage(rightMessage);
}

void GameBallance::endPlay() {
    finished = true;
    // Tipping over is no loss in itself: with the default times, a fall at 50 seconds still wins
    // one star, and one at 40 fails.
    if (const int stars = currStars(); stars > 0)
        GameWin(stars, playTime());
    else
        GameFail();
}

void SteeringTrack::eachFrame() {
    constexpr float narrowestEdge = 512;
    const float edge = TouchObject::screenSize().x / 2;
    const float reach = edge - margin;
    // With half a screen of 640 and a margin of 100, the reach is 540 and the rail is stretched by
    // 540 / 412, about 1.31.
    rail->setLocalScale({reach / (narrowestEdge - margin), 1, 1});
    // The advice lies opposite to the lean. At half of fullLean and an edge of 640 it stands at
    // -320; at full lean it is held at the end of the rail.
    advice->setX(std::clamp(-lean->localPosition().x / fullLean * edge, -reach, reach));
    if (!object().getUpwards<Game>()->isPlaying())
        return;

    knob->setX(std::clamp(TouchObject::screenToWorld2(Input::pointerPosition()).x, -reach, reach));
    const bool isPressed = TouchObject::isGlobalTouch();
    // The exchange comes first in the condition so that a release is stored too; otherwise the
    // next press would make no sound.
    if (!std::exchange(wasPressed, isPressed) && isPressed)
        playAudio(pressSound);
}
