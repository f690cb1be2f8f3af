/*
 * Runs the clock and the count of a level made of rounds. `startRound` sets the deadline,
 * `Update_This` watches it and the distance to the target, and `endRound` books the result and
 * passes it to the derived class. That class calls `goOnAfter`, which starts another round or ends
 * the level. `stepEndTime` serves both as the deadline and as the sign that a round is on.
 */
#include "games/runner/skating_game.h"

#include "core/text/object_text.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(SkatingGame);

void SkatingGame::Init() {
    player = requiredPath(playerName)->getOrAdd<Body>();
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    txtTime = required<ObjectText>("txt-time");
    progressTime = required<ProgressBar>("PROGRESS-TIME");
    progressTime->Init(stepTimeMax, stepTimeMax);
    setTimeCounter(-1);
    mistakes.begin(maxFailCount, interFace);
    Menu::attachTapAction(object(), "button-left", {this, &SkatingGame::onLeft});
    Menu::attachTapAction(object(), "button-right", {this, &SkatingGame::onRight});
    Menu::attachTapAction(object(), "button-up", {this, &SkatingGame::onUp});
    Menu::attachTapAction(object(), "button-down", {this, &SkatingGame::onDown});
}

Ref<Object> SkatingGame::requiredPath(std::string_view path) const {
    // Splits at the last slash and resolves the front part first: "A/B/C" looks for "C" below what
    // "A/B" leads to.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return required(path);
    const Ref<Object> found = requiredPath(path.substr(0, slash))->find(path.substr(slash + 1));
    return found ? found : required(path); // Which throws with the whole path.
}

void SkatingGame::StartGame() {
    Game::StartGame();
    goOnAfter(1);
}

void SkatingGame::pushPlayer(Vec3 dir) {
    if (takesPushes())
        player->addImpulse(dir * playerPushForce);
}

void SkatingGame::Update_This() {
    // Comes before the return, so that the skater also turns while sliding between rounds.
    if (playerRight)
        faceForward();
    if (!roundStarted() || !isPlaying())
        return;
    const float timeLeft = stepEndTime - now();
    setTimeCounter(timeLeft);
    // Time is checked first: a target reached in the very frame in which it runs out counts as
    // missed.
    if (timeLeft <= 0)
        endRound(false);
    else if (distanceXY(targetPosition(), player->object().position()) < reachDistance())
        endRound(true);
}

void SkatingGame::faceForward() {
    if (playerFlipped ? player->velocity.x > 0 : player->velocity.x < 0) {
        flip(player->object());
        playerFlipped = !playerFlipped;
    }
}

void SkatingGame::playOnSkater(const Clip& clip) {
    PlayAnimation(player->object().getOrAdd<ClipPlayer>(), clip);
}

void SkatingGame::startRound() {
    // With 15 and 5 seconds and ten rounds, the first lasts 15, the second 14 and the last 6,
    // since `count` is then 9.
    stepEndTime = now() + mix(stepTimeMax, stepTimeMin, static_cast<float>(count) / maxCount);
    playOnSkater(playerGlideClip);
    chooseTarget();
}

void SkatingGame::endRound(bool reached) {
    // Ends the round before anything else, so that the next frame can't end it a second time.
    stepEndTime = -1;
    setTimeCounter(-1);
    if (reached) {
        showEffect("sparkles", object(), Vec3(Vec2(targetPosition()), player->object().position().z));
    } else {
        mistakes.add();
        // Marks the round just played, so it must come before `count` goes up.
        progress->SetCross(count);
    }
    progress->SetCount(++count);
    SendMessage(reached ? onRightMessage : onWrongMessage);
    StopRound(reached);
}

void SkatingGame::goOnAfter(float delay) {
    // The level also ends early, once the mistakes are used up.
    if (!mistakes.isUsedUp() && count < maxCount)
        after(delay, [this] { startRound(); });
    else
        startTask(GameOver(delay));
}

Task SkatingGame::GameOver(float delay) {
    co_await Wait::seconds(delay);
    if (currStars() == 0)
        GameFail();
    else
        GameWin(currStars(), "mistakes", mistakes.count());
}

/// Hidden unless at least one whole second is to be shown.
void SkatingGame::setTimeCounter(float seconds) {
    const int shown = roundHalfEven(seconds);
    // With half a second or less to go the rounded value is 0, and the counter vanishes shortly
    // before the round ends.
    progressTime->object().setActive(shown > 0);
    txtTime->object().setActive(shown > 0);
    // Redraws only when the whole second changes; a number that was hidden is still in the text
    // when it is shown again.
    if (shown <= 0 || shown == lastTxtTime)
        return;
    lastTxtTime = shown;
    progressTime->SetCount(shown);
    txtTime->setTextAll(std::to_string(shown));
    txtTime->redraw();
}
