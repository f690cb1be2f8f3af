/*
 * Counts a ball's bounces up to a win and its losses up to a failure. The collision callback
 * merely raises count, and Update_This() shows the new number and decides on the win, while
 * onBallOut() handles the losses. The body sleeps before the start, between a loss and the next
 * try, after the end and during a pause.
 */
#include "games/catch/ball_game.h"

#include "behaviours/motion/bouncing_body.h"
#include "core/touch_object.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameBall);

void GameBall::Init() {
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(countMax, 0);
    misses.begin(failCountMax, interFace, required<ProgressBar>("PROGRESS-FAIL"));

    ball = required(ballName)->getOrAdd<ObjectRigidBody>();
    body().sleep();
    ball->onCollide = duringPlay(&GameBall::onBallCollide);
    ball->onOutScreen = duringPlay(&GameBall::onBallOut);
    ballStartPos = ball->object().position();
}

void GameBall::StartGame() {
    Game::StartGame();
    body().wake();
    screenWidth = TouchObject::screenSize().x;
}

Body& GameBall::body() const {
    return *ball->getRigidBody();
}

void GameBall::onBallCollide(int) {
    ++count;
}

void GameBall::Update_This() {
    if (finished || count == countLast)
        return;
    // Several bounces within one frame are all counted, but give one sound and one effect.
    countLast = count;
    progressBar->SetCount(count);
    if (count < countMax) {
        playAudio(onCollideAudio);
        showEffect("sparkles", object(), ball->object().position());
        return;
    }
    finished = true;
    showEffect("stars", object(), ball->object().position());
    GameWin(currStars(), "missed", misses.count());
    stopBall();
}

void GameBall::onBallOut(int) {
    const Vec3 position = ball->object().position();
    // With the origin in the middle, a screen 1024 wide ends at 512, yet the ball may stray to
    // 1024 sideways and to any height. Below the lower edge it is lost.
    const bool mayComeBack =
        std::abs(position.x) <= screenWidth && position.y >= -TouchObject::screenSize().y / 2;
    if (mayComeBack)
        return;

    misses.add();
    if (misses.isUsedUp()) {
        finished = true;
        GameFail();
        stopBall();
    } else {
        restartBall();
        playAudio(onLostAudio);
        SendMessage(wrongMessage);
    }
}

void GameBall::restAt(Vec3 position) {
    // Without speed or spin left over, the ball starts from rest when goBall() wakes it.
    body().velocity = body().angularVelocity = {};
    ball->object().setPosition(position);
    body().sleep();
}

void GameBall::stopBall() {
    restAt({0, 500, 0});
}

void GameBall::restartBall() {
    restAt(ballStartPos);
    showEffect("puff", object(), ballStartPos);
    startTask(goBall(1));
}

Task GameBall::goBall(float delay) {
    co_await Wait::seconds(delay);
    body().wake();
}

void GameBall::onPauseStart() {
    // The first test covers a pause that comes before Init() has found the ball.
    if (!ball || body().isAsleep()) // A ball that waits or is parked must not be woken by the card's going.
        return;
    ballPauseSpeed = body().velocity;
    body().sleep();
}

void GameBall::onPauseEnd() {
    // Taking the speed out empties the store, so a pause that stopped nothing wakes nothing when
    // it ends.
    if (const auto speed = std::exchange(ballPauseSpeed, std::nullopt)) {
        body().wake();
        body().velocity = *speed;
    }
}
