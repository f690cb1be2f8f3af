/*
 * Plays rounds in which a toy falls and a row of catchers is stepped below it. StartRound picks
 * the toy and its landing point, the end of the fall calls toyFallComplete, and that starts either
 * NextRound, which leads back to StartRound, or GameEnd. Steps run independently of this chain
 * through goTo, and the two meet only in the positions of the catchers. `count` rises on a catch
 * and on a miss alike, and sets the pace, the fading of the marker and the end.
 */
#include "games/catch/toy_catch.h"

#include "behaviours/effects/animation_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "flow/stars.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameCatchMulti);

namespace {

enum CatcherClip { idleClip, stepClip };

constexpr float catchDistance = 50;

/// The index below `count` with the least cost, the first of equals; -1 when there is none.
template <class Cost>
int cheapestIndex(std::size_t count, Cost cost) {
    int best = -1;
    // `cost` is called again for the best index at every comparison, so it must give the same
    // answer each time.
    for (int index = 0; index < static_cast<int>(count); ++index)
        if (best < 0 || cost(index) < cost(best))
            best = index;
    return best;
}

} // namespace

void GameCatchMulti::Init() {
    for (const Ref<Object>& point : PUBLIC::SortByIndex(required(pointContainer)->children()))
        points.push_back(point->position());
    toys = PUBLIC::SortByIndex(required(toysContainer)->children());
    for (const Ref<Object>& toy : toys)
        toysBasePos.push_back(toy->position());
    rndToy = Randomizer(static_cast<int>(toys.size()));
    initCatchers();
    initBars();
    Menu::AttachTouchAction(object(), "button-left", {this, &GameCatchMulti::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameCatchMulti::onRight});
}

void GameCatchMulti::initCatchers() {
    for (const std::string& name : catchersNames) {
        const auto catcher = required<ObjectAnimationPlayer>(name);
        // Catcher i starts on point i, so the points must be read first; at() throws when there
        // are fewer points than catchers.
        catcher->object().setPosition(points.at(catchers.size()));
        catcher->Play(idleClip);
        catchers.push_back(catcher);
    }
    rndPoint = Randomizer(static_cast<int>(catchers.size()));
}

void GameCatchMulti::initBars() {
    for (const std::string& name : catchersProgress) {
        const auto bar = required<ProgressBar>(name);
        bar->SetCount(0);
        maxCount += bar->getChildCount();
        Log::debug("{} maxCount={}", name, bar->maxCount);
        progresses.push_back(bar);
    }
    Log::debug("maxCount={}", maxCount);
    progressBar = required<ProgressBar>("PROGRESS");
    // The common bar can be sized only after the loop has added up the slots of all the bars, for
    // instance 3 + 3 + 4 = 10.
    progressBar->Init(maxCount, 0);
    interFace->SetProgressCircle(maxFailCount, maxFailCount);
    interFace->SetProgressPicture("lives");
    interFace->InitStars(maxFailCount, 2, 1);
}

void GameCatchMulti::StartGame() {
    Game::StartGame();
    StartRound();
}

int GameCatchMulti::currStars() {
    return starsForMistakes(failCount, maxFailCount + 1);
}

float GameCatchMulti::getValue(float valFrom, float valTo) const {
    // count is 0 in the first StartRound and maxCount - 1 in the last, so with 10 toys the scale
    // ends at 9.
    return mix(valFrom, valTo, shareDone(count, maxCount - 1));
}

// The fall.

void GameCatchMulti::StartRound() {
    const int drawn = rndToy.GetRandom();
    // A repeat of the last toy is replaced by one more draw. As currToyIndex starts at 0, toy 0 is
    // drawn again in the first round too.
    currToyIndex = drawn == currToyIndex ? rndToy.GetRandom() : drawn;
    const Vec3 point = points[getRandomPointIndex(currToyIndex)];

    const Ref<Object> toy = toys[currToyIndex];
    const Vec3 base = toysBasePos[currToyIndex];
    // After a catch the toy fades and flies to its bar for half a second. If it is chosen again
    // within that time, those tweens would work against the new position and alpha.
    Tweens::stop(toy);
    // Only x comes from the landing point: with a home of (40, 500, 0) and a point of (120, -300,
    // 0) the fall starts at (120, 500, 0).
    toy->setPosition({point.x, base.y, base.z});
    SetAlpha(toy, 1);
    tween(toy)
        .moveTo(point)
        .seconds(getFallTime())
        .ease(Ease::linear)
        .then(this, &GameCatchMulti::toyFallComplete);

    if (!pointer)
        pointer = makeMarker(pointerProto);
    pointer->setPosition(point);
    if (catcherPointerProto)
        markCatcher();
}

/// A point that calls for a step, as far as there is one.
int GameCatchMulti::getRandomPointIndex(int toyIndex) {
    // This many draws from the bag bring every point up.
    for (std::size_t draw = 0; draw < 2 * catchers.size(); ++draw)
        if (const int index = rndPoint.GetRandom(); getNearCatcherIndex(points[index]) != toyIndex)
            return index;
    const Vec3 owner = catchers[toyIndex]->object().position();
    // The negated distance makes the cheapest index the point farthest from the toy's owner. With
    // a single catcher the loop above never returns, because that catcher is the nearest to every
    // point.
    return cheapestIndex(catchers.size(), [&](int index) { return -glm::distance(points[index], owner); });
}

Ref<Object> GameCatchMulti::makeMarker(Ref<Object> proto) {
    const Ref<Object> marker = proto->copy(object());
    marker->setActive(true);
    return marker;
}

/// Fully for as many rounds as there are catchers, then fading over as many again.
void GameCatchMulti::markCatcher() {
    if (!catcherPointer)
        catcherPointer = makeMarker(catcherPointerProto);
    catcherPointer->setParent(catchers[currToyIndex]->object(), Keep::localPose);
    catcherPointer->setLocalPosition({});
    Log::debug("index={}", currToyIndex);

    const int rounds = static_cast<int>(catchers.size());
    // With 3 catchers this is 6 - count out of 3: 3 of 3 at count 3, 2 of 3 at count 4, and
    // nothing at count 6, when the marker is switched off.
    const float alpha = shareDone(2 * rounds - count, rounds);
    catcherPointer->setActive(alpha > 0);
    SetAlpha(catcherPointer, alpha);
}

void GameCatchMulti::toyFallComplete() {
    Log::debug("toy fall complete: {}", currToyIndex);
    // Judged by where the catcher is at this instant, even in the middle of a step. A distance of
    // exactly catchDistance is a miss.
    if (distanceXY(toys[currToyIndex]->position(), catchers[currToyIndex]->object().position()) <
        catchDistance)
        onToyCaught();
    else
        onToyLost();

    // Both counters are already updated here. If the last toy is also the last mistake allowed,
    // failCount equals maxFailCount and GameEnd takes the losing branch.
    if (failCount < maxFailCount && count < maxCount)
        startTask(NextRound(getDelayTime()));
    else
        startTask(GameEnd(lengthOf(failCount < maxFailCount ? onCatchAudio : onLostAudio)));
}

void GameCatchMulti::onToyCaught() {
    const Ref<Object> toy = toys[currToyIndex];
    const Ref<ProgressBar> ownBar = progresses[currToyIndex];
    ownBar->AddCount();
    progressBar->SetCount(++count);
    playAudio(onCatchAudio);
    SendMessage(rightMessage);
    showEffect("hearts", object(), toy->position() + beforeThePlayer);
    tween(toy).fadeTo(0).seconds(0.5f);
    tween(toy).moveTo(ownBar->object().position()).seconds(0.5f);
}

void GameCatchMulti::onToyLost() {
    const Ref<Object> toy = toys[currToyIndex];
    ++failCount;
    // The cross needs the slot's index, so it takes count before the increment, while a catch
    // passes the new total: at count 3 a miss crosses slot 3 and a catch sets 4.
    progressBar->SetCross(count++);
    playAudio(onLostAudio);
    SendMessage(wrongMessage);
    showEffect("puff", object(), toy->position() + beforeThePlayer, 1.4f);
    toy->setPosition(toysBasePos[currToyIndex]);
}

Task GameCatchMulti::NextRound(float delay) {
    co_await Wait::seconds(delay);
    StartRound();
}

Task GameCatchMulti::GameEnd(float delay) {
    finished = true;
    if (failCount < maxFailCount)
        keepWin(currStars());
    co_await Wait::seconds(delay);
    if (failCount < maxFailCount)
        GameWin(currStars(), "mistakes", failCount);
    else
        GameFail();
}

// Stepping.

void GameCatchMulti::goTo(bool toRight) {
    // A press during a step is dropped, not queued.
    if (!isPlaying() || steps.busy())
        return;
    const int pointCount = static_cast<int>(points.size());
    for (const Ref<ObjectAnimationPlayer>& catcher : catchers) {
        if (toRight != leftToRight)
            catcher->flip();
        // A step left adds pointCount - 1 instead of subtracting 1, which keeps the remainder from
        // going negative: with 5 points, index 0 goes to (0 + 4) % 5 = 4.
        const int next =
            (getNearPointIndex(catcher->object().position()) + (toRight ? 1 : pointCount - 1)) % pointCount;
        catcher->Play(stepClip);
        // They walk together, so the last one's arrival stands for all.
        if (catcher == catchers.back())
            steps.step(*this, catcher->object(), points[next], {.seconds = catcherMoveTime},
                       {this, &GameCatchMulti::onGoComplete});
        else
            tween(catcher->object()).moveTo(points[next]).seconds(catcherMoveTime).ease(Ease::linear);
    }
    // Changed after the loop, because every catcher must compare with the old direction; otherwise
    // only the first would flip.
    leftToRight = toRight;
    playAudio(onMoveAudio);
}

void GameCatchMulti::onGoComplete() {
    if (!started) // They are answering the result by now.
        return;
    for (const Ref<ObjectAnimationPlayer>& catcher : catchers)
        catcher->Play(idleClip);
}

int GameCatchMulti::getNearPointIndex(Vec3 pos) const {
    return cheapestIndex(points.size(), [&](int index) { return glm::distance(points[index], pos); });
}

int GameCatchMulti::getNearCatcherIndex(Vec3 pos) const {
    return cheapestIndex(catchers.size(),
                         [&](int index) { return glm::distance(catchers[index]->object().position(), pos); });
}
