/*
 * Runs timed rounds in which a walker steps from toy to toy and must take the wanted one.
 * StartRound shows a random block, puts its wanted toy in a random slot and sets the deadline that
 * Update_This watches. A button or key starts either a step through walkerGoTo or a take through
 * onTake, whose two tasks judge the take halfway through the clip and close it at the end. Rounds
 * and input share walkerState, roundComplete and finished; a round that is replaced while
 * roundComplete is false counts as a mistake.
 */
#include "games/puzzle/toy_shelf.h"

#include "behaviours/effects/animation_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/onlooker_messages.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameToySorting);

namespace {

// In scene units.
constexpr float timedDistance = 500; ///< What `walkerMoveTime` is given for.
constexpr float levelWithin = 0.5f;  ///< A toy this near is on neither side of the walker.
constexpr float reach = 100;
constexpr float takenToyRise = 500;

} // namespace

void GameToySorting::Init() {
    walker = required<ObjectAnimationPlayer>(walkerName);
    SetWalkerState(StateType::IDLE);

    itemBlocks = PUBLIC::SortByIndex(required(itemsContainer)->children());
    for (const Ref<Object>& block : itemBlocks)
        block->setActive(false);
    rnd = Randomizer(static_cast<int>(itemBlocks.size()));

    Menu::AttachTouchAction(object(), "button-left", {this, &GameToySorting::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameToySorting::onRight});
    Menu::attachTapAction(object(), "button-take", {this, &GameToySorting::onTake});

    progressTime = required<ProgressBar>("PROGRESS-TIME");
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(maxCount, 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    failCount.begin(maxFailCount, interFace, progressFail);
}

void GameToySorting::StartGame() {
    Game::StartGame();
    StartRound();
}

void GameToySorting::Update_This() {
    if (!isPlaying() || startRoundTime < 0)
        return;
    // A take that began in time may end late, since the deadline waits until the walker leaves
    // TAKE. If it got the toy, onTakeComplete opens the next round without a mistake; if not, the
    // next update counts one.
    if (now() >= nextRoundTime && walkerState != StateType::TAKE)
        StartRound();
    else
        CountDown();
}

// Rounds.

void GameToySorting::StartRound() {
    if (!started || finished)
        return;
    // True from the start, so the first round adds no mistake. Later it is false here only when
    // Update_This calls after the deadline.
    if (!roundComplete) {
        failCount.add();
        playAudio(failAudio);
        SendMessage(wrongMessage);
    }
    if (failCount.isUsedUp())
        return lose();

    showNextBlock();
    const float showTime = getShowTime();
    startRoundTime = now();
    nextRoundTime = now() + showTime;
    progressTime->Init(roundHalfEven(showTime), roundHalfEven(showTime));
    roundComplete = false;
}

void GameToySorting::showNextBlock() {
    currIndex = rnd.GetRandom();
    const Ref<Object> shown = itemBlocks.at(currIndex);
    for (const Ref<Object>& block : itemBlocks)
        block->setActive(block == shown);
    mixChilds(shown);
    SetAlpha(shown, 0);
    tween(shown).fadeTo(1).seconds(inOutTime);
}

float GameToySorting::getShowTime() const {
    // The time shrinks evenly with the toys taken, not with the rounds played. With the default
    // values count 0 gives 1 + 10 = 11 seconds, count 3 gives 1 + 7.67 = 8.67, and the last toy,
    // at count 9, gets 1 + 3 = 4.
    return inOutTime + mix(maxShowTime, minShowTime, clamp01(static_cast<float>(count) / (maxCount - 1)));
}

void GameToySorting::CountDown() {
    progressTime->SetCount(nextRoundTime - now());
}

void GameToySorting::mixChilds(Ref<Object> parentObj) {
    const auto toys = SortByX(parentObj->children());
    // A tween of collect that still ran would go on moving a toy after it has been given its slot.
    for (const Ref<Object>& toy : toys)
        Tweens::stop(toy);
    if (!rndItem)
        rndItem = Randomizer(parentObj->childCount());
    // The randomizer was made for the first block, so its number is cut down to the last slot of a
    // shorter row: 4 becomes 2 in a row of three.
    const Ref<Object> other = toys.at(std::min(rndItem->GetRandom(), parentObj->childCount() - 1));

    const auto found = std::ranges::find(toys, itemTag, [](const auto& toy) { return toy->tag(); });
    if (found == toys.end())
        return;
    const Ref<Object> wanted = *found;
    // A wanted toy that was taken before still hangs takenToyRise above the shelf. It gets the
    // height of another toy, the second one if it is itself the first, so a block needs at least
    // two. This must precede the exchange, or the other toy would end up at the raised height.
    wanted->setLocalY(toys.at(wanted == toys[0] ? 1 : 0)->localPosition().y);
    Log::debug("move {} to {}", wanted->name(), other->name());
    const Vec3 slot = other->localPosition();
    other->setLocalPosition(wanted->localPosition());
    wanted->setLocalPosition(slot);
}

std::vector<Ref<Object>> GameToySorting::SortByX(std::vector<Ref<Object>> objs) {
    std::ranges::sort(objs, {}, [](const Ref<Object>& obj) { return obj->localPosition().x; });
    return objs;
}

std::vector<Ref<Object>> GameToySorting::shownToys() const {
    return GetChilds(currIndex < 0 ? nullptr : itemBlocks[currIndex]);
}

void GameToySorting::lose() {
    // Keeps StartRound from opening another round after the loss.
    finished = true;
    Tweens::stop(walker->object());
    SetWalkerState(StateType::IDLE);
    GameFail();
}

Task GameToySorting::GameWin(float delay) {
    co_await Wait::seconds(delay);
    Game::GameWin(currStars(), "mistakes", failCount.count());
}

// Walking.

void GameToySorting::SetWalkerState(StateType state) {
    walkerState = state;
    walker->Play(static_cast<int>(state));
}

void GameToySorting::walkerGoTo(int dir) {
    if (!isPlaying() || walkerState != StateType::IDLE)
        return;
    SetWalkerState(StateType::GO);
    // The step's time grows with its length: at the default walkerMoveTime, 250 units take 250 *
    // 0.5 / 500 = 0.25 seconds.
    const Vec3 way = getDV(dir);
    // Its state, not the step, tells when it may walk: a take may begin on the way.
    steps.step(*this, walker->object(), walker->object().localPosition() + way,
               {.seconds = glm::length(way) * walkerMoveTime / timedDistance,
                .local = true,
                .ease = Ease::easeOutExpo},
               {this, &GameToySorting::walkerGoToComplete});
}

void GameToySorting::walkerGoToComplete() {
    if (walkerState == StateType::GO) // A take that began on the way runs its course.
        SetWalkerState(StateType::IDLE);
}

// Distances are measured in the walking direction, so toys behind come out negative and drop out.
// With the walker at 0 and toys at -200, 0 and 150, dir 1 gives x = 150 and dir -1 gives x = -200.
// Without levelWithin the toy at which it stands could hold it there.
Vec3 GameToySorting::getDV(int dir) const {
    std::optional<float> nearest;
    for (const Ref<Object>& toy : shownToys()) {
        const float ahead = (toy->position().x - walker->object().position().x) * dir;
        if (ahead > levelWithin)
            nearest = std::min(ahead, nearest.value_or(ahead));
    }
    return {nearest.value_or(0) * dir, 0, 0};
}

// Taking.

void GameToySorting::onTake() {
    if (!isPlaying() || roundComplete || walkerState == StateType::TAKE)
        return;
    SetWalkerState(StateType::TAKE);
    // Read after SetWalkerState has started the clip, so that it is the length of the take.
    const float length = walker->GetPlayingClip()->length();
    startTask(onTakeItem(length * 0.5f));
    startTask(onTakeComplete(length));
}

Task GameToySorting::onTakeItem(float delay) {
    co_await Wait::seconds(delay);
    // Read after the wait, because the walker may still have been gliding when the take began.
    const Vec3 place = walker->object().position();
    const Ref<Object> toy = getNearItem(place);
    // Only the nearest toy is tried: a wanted toy within reach does not count while another is
    // nearer.
    const bool isTaken = toy && toy->tag() == itemTag && std::abs(toy->position().x - place.x) < reach;
    // The toy is gone before onTakeComplete can bring the next block: in a clip of 2 seconds it is
    // taken at 1 and has vanished at 1.9.
    if (isTaken)
        collect(toy, 0.9f * delay);
    playAudio(isTaken ? correctAudio : incorrectAudio);
}

Task GameToySorting::onTakeComplete(float dt) {
    co_await Wait::seconds(dt);
    if (!started)
        co_return; // The walker may be acting out the result by now.
    SetWalkerState(StateType::IDLE);
    if (roundComplete)
        StartRound();
}

Ref<Object> GameToySorting::getNearItem(Vec3 pos) const {
    const auto toys = shownToys();
    const auto distance = [pos](const Ref<Object>& toy) { return distanceXY(toy->position(), pos); };
    return toys.empty() ? nullptr : std::ranges::min(toys, {}, distance);
}

void GameToySorting::collect(Ref<Object> toy, float seconds) {
    showEffect("stars", object(), toy->position(), 0.7f);
    tween(toy).fadeTo(0).seconds(seconds);
    tween(toy).moveBy({0, takenToyRise, 0}).seconds(seconds);
    roundComplete = true;
    progressBar->SetCount(++count);
    SendMessage(rightMessage);
    // The exchange lets the win begin only once. With finished set, the StartRound in
    // onTakeComplete returns at once, so no new block appears while GameWin waits for the toy's
    // flight or the sound, whichever is longer.
    if (count >= maxCount && !std::exchange(finished, true)) {
        keepWin(currStars());
        startTask(GameWin(std::max(seconds, lengthOf(correctAudio))));
    }
}
