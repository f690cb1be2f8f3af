/*
 * Runs rounds in which a walker brings a figure to the target that has a child of the same name.
 * StartRound shows a random figure, moveToIndex changes the target, and onOk looks for the name
 * among the children of the target at currIndex. A match reveals those children and leads, after a
 * pause, to the next round or the win. A miss leaves the figure in hand and counts toward the
 * loss.
 */
#include "games/puzzle/ice_figures.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/onlooker_messages.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameIceFigures);

namespace {

constexpr float roundPause = 2; ///< Seconds.
constexpr float figureRise = 200;

void hideAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects)
        object->setActive(false);
}

} // namespace

void GameIceFigures::Init() {
    Menu::attachTapAction(object(), "button-left", {this, &GameIceFigures::onLeft});
    Menu::attachTapAction(object(), "button-right", {this, &GameIceFigures::onRight});
    Menu::attachTapAction(object(), "button-ok", {this, &GameIceFigures::onOk});

    walker = required<ClipPlayer>(walkerName);
    walk = walker->clip;
    // The figures are looked up under the walker's own object.
    items = GetChilds(walker->object(), itemContainerName);
    hideAll(items);
    rndItems = Randomizer(static_cast<int>(items.size()));

    progress = required<ProgressBar>("PROGRESS");
    progress->Init(static_cast<int>(items.size()), 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    failCount.begin(maxFailCount, interFace, progressFail);

    for (const std::string& name : targetNames) {
        targets.push_back(required(name));
        hideAll(targets.back()->children());
    }
    // The walker is taken to stand at the last target: with four of them currIndex is 3, and a
    // move to 3 is ignored.
    currIndex = static_cast<int>(targets.size()) - 1;
}

void GameIceFigures::StartGame() {
    Game::StartGame();
    StartRound();
}

void GameIceFigures::StartRound() {
    hideAll(items);
    currItemIndex = rndItems.GetRandom();
    items.at(currItemIndex)->setActive(true);
    showEffect("puff", object(), items[currItemIndex]->position());
    isCarrying = true;
}

Task GameIceFigures::StartRound(float delay) {
    co_await Wait::seconds(delay);
    StartRound();
}

Task GameIceFigures::GameWin(float delay) {
    co_await Wait::seconds(delay);
    // The overload with a delay hides the inherited GameWin, so the call has to name Game.
    Game::GameWin(currStars(), "mistakes", failCount.count());
}

// Walking.

void GameIceFigures::moveToIndex(int index) {
    // An index off either end is ignored, so a caller can step past the first or last target
    // without a check.
    if (!isPlaying() || steps.busy() || index == currIndex || index < 0 || index >= std::ssize(targets))
        return;
    // The index changes as the step begins, so onOk during the walk already judges the new target.
    currIndex = index;
    const Vec3 from = walker->object().position();
    const float goal = targets[index]->position().x;
    // Unflipped, the walker faces left. Going from 100 to 300 with walkerFlipped false turns it;
    // going on to 500 doesn't.
    if (walkerFlipped != (goal > from.x)) {
        flip(walker->object());
        walkerFlipped = !walkerFlipped;
    }
    walker->play(walk);
    playAudio(rndWalkerAudio.pick(walkerGoAudio));
    steps.step(*this, walker->object(), {goal, from.y, from.z}, {.seconds = walkerMoveTime},
               {this, &GameIceFigures::onMoveComplete});
}

void GameIceFigures::onMoveComplete() {
    // A clip other than the walk that has started meanwhile is left to play.
    if (walker->playingClip() == walk)
        walker->stop();
}

// Placing.

void GameIceFigures::onOk() {
    if (!isPlaying() || !isCarrying)
        return;
    const Ref<Object> figure = items[currItemIndex];
    const bool fits = fillPlaces(figure->name());
    Log::debug("{}", fits ? "True" : "False");
    if (fits)
        onPlaced(figure);
    else
        onMissed();
}

bool GameIceFigures::fillPlaces(const std::string& figureName) {
    bool found = false;
    // The loop doesn't stop at the first match: one figure fills every place of its name at this
    // target.
    for (const Ref<Object>& place : targets.at(currIndex)->children()) {
        if (place->name() != figureName)
            continue;
        place->setActive(true);
        SetAlpha(place, 0);
        tween(place).fadeTo(1);
        showEffect("sparkles", object(), place->position());
        found = true;
    }
    return found;
}

void GameIceFigures::onPlaced(Ref<Object> figure) {
    // With this cleared, further taps on the button do nothing until the next round sets it again.
    isCarrying = false;
    tween(figure).moveBy({0, figureRise, 0});
    tween(figure).fadeTo(0);
    progress->SetCount(++currCount);
    playAudio(onCorrectAudio);
    SendMessage(rightMessage);
    finished = currCount >= std::ssize(items);
    if (finished)
        keepWin(currStars());
    // Only the chosen branch is evaluated, so just one of the two tasks is created.
    startTask(finished ? GameWin(roundPause) : StartRound(roundPause));
}

// isCarrying stays true, so the player can try the same figure at another target.
void GameIceFigures::onMissed() {
    playAudio(onWrongAudio);
    SendMessage(wrongMessage);
    failCount.add();
    finished = failCount.isUsedUp();
    if (finished)
        GameFail();
}
