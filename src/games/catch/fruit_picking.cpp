/*
 * Lets fruits ripen, wait to be tapped and fall if nobody takes them. Each fruit runs its own
 * clock through SLEEP, READY and then FALL or COLLECTED, and tells the game when its flight ends.
 * Only then do collectItem or lostItem remove it, update the bars and check for the end. Fruits
 * are looked up by id each time, because removal shifts the indices of those behind.
 */
#include "games/catch/fruit_picking.h"

#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/stars.h"
#include "games/common/onlooker_messages.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameItemsCollect);
REGISTER_COMPONENT(GameItemsCollect_Item);

namespace {

float screenTop() {
    return TouchObject::screenSize().y / 2;
}

Ref<GameItemsCollect_Item> fruitOf(Ref<Object> item) {
    return item->get<GameItemsCollect_Item>();
}

} // namespace

void GameItemsCollect::Init() {
    items = required(itemsContainerName)->children();
    // The first fruit gets the shortest sleep, so the wait for something to ripen doesn't depend
    // on chance.
    for (const Ref<Object>& item : items)
        setUpItem(item, item == items.front() ? sleepTimeMin : Random::real(sleepTimeMin, sleepTimeMax));
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(static_cast<int>(items.size()), 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    progressFail->Init(maxFailCount, maxFailCount);
    interFace->InitStars(maxFailCount, 2, 1);
    interFace->SetProgressCircle(maxFailCount, maxFailCount);
    interFace->SetProgressPicture("lives");
}

void GameItemsCollect::setUpItem(Ref<Object> item, float sleepTime) {
    if (!item->get<Collider>()) {
        const auto box = item->add<BoxCollider>();
        // Grows small fruits to a tap area of at least 50 by 50, and leaves larger sizes alone.
        box->setSize(glm::max(box->localSize(), Vec3{50, 50, 0}));
    }
    item->getOrAdd<TouchObject>()->onTapActionExternId = duringPlay(&GameItemsCollect::onItemsTap);

    const auto fruit = item->add<GameItemsCollect_Item>();
    fruit->colorOff = colorOff;
    fruit->colorOn = colorOn;
    fruit->sleepTime = sleepTime;
    fruit->lifeTime = lifeTime;
    fruit->fallTime = fallTime;
    fruit->onCollectAction = {this, &GameItemsCollect::collectItem};
    fruit->onFallAction = {this, &GameItemsCollect::fallItem};
    fruit->onLostAction = {this, &GameItemsCollect::lostItem};
}

// The clocks start here rather than in Init, so time spent before play doesn't ripen anything.
void GameItemsCollect::StartGame() {
    Game::StartGame();
    for (const Ref<Object>& item : items)
        fruitOf(item)->Go();
}

void GameItemsCollect::PauseItems(bool pause) {
    for (const Ref<Object>& item : items)
        pause ? fruitOf(item)->Pause() : fruitOf(item)->Unpause();
}

int GameItemsCollect::getItemIndex(int id) const {
    return indexOfId(items, id);
}

void GameItemsCollect::onItemsTap(int id) {
    const int index = getItemIndex(id);
    if (index < 0 || !fruitOf(items[index])->answersTaps())
        return;
    fruitOf(items[index])->Take();
    playAudio(rnd.pick(onTakeSound));
    SendMessage(rightMessage);
}

void GameItemsCollect::fallItem(int) {
    if (isPlaying())
        playAudio(onFallSound);
}

void GameItemsCollect::collectItem(int id) {
    if (!removeItem(id))
        return;
    // Collected and lost fruits share this count, so the bar moves on by one for either.
    progress->SetCount(++count);
    checkState();
}

void GameItemsCollect::lostItem(int id) {
    if (!removeItem(id))
        return;
    Log::debug("{} items left", items.size());
    // Uses the old count as the position: after three fruits are done, a loss crosses 3 and the
    // count becomes 4.
    progress->SetCross(count++);
    progressFail->SetCount(maxFailCount - ++failCount);
    playAudio(onLostSound);
    SendMessage(wrongMessage);
    checkState();
}

bool GameItemsCollect::removeItem(int id) {
    const int index = getItemIndex(id);
    // Fruits still in flight when the level ends arrive later, and must not change the score or
    // end it again.
    if (finished || index < 0)
        return false;
    Delete(items[index]);
    items.erase(items.begin() + index);
    return true;
}

void GameItemsCollect::checkState() {
    Log::debug("{} items left", items.size());
    // Set before the result is announced, so that removeItem turns away later arrivals. If the
    // last fruit is also the last allowed miss, the level is lost.
    finished = failCount >= maxFailCount || items.empty();
    if (failCount >= maxFailCount)
        GameFail();
    else if (items.empty())
        GameWin(currStars(), "missed", failCount);
}

int GameItemsCollect::currStars() {
    return starsForMistakes(failCount, maxFailCount);
}

void GameItemsCollect_Item::Go() {
    state = State::SLEEP;
    startTime = now();
}

void GameItemsCollect_Item::eachFrame() {
    if (pause)
        return;
    // Both limits count from the same start: with a sleep of 2 and a life of 3 seconds, the fruit
    // is ready at 2 and falls at 5. The checks are separate, so one long frame can pass through
    // both.
    const float age = now() - startTime;
    if (state == State::SLEEP && age >= sleepTime) {
        state = State::READY;
        setColor(colorOn, 1);
    }
    if (state == State::READY && age >= sleepTime + lifeTime) {
        state = State::FALL;
        // Ends 100 units below the lower screen edge, so the fruit is out of sight before it is
        // removed.
        flyTo(-screenTop() - 100, {this, &GameItemsCollect_Item::onLost});
        onFallAction(object().id());
    }
}

void GameItemsCollect_Item::Take() {
    // Neither check in eachFrame matches COLLECTED, so a taken fruit can't start to fall, and a
    // second call starts no second flight.
    if (!answersTaps() || std::exchange(state, State::COLLECTED) == State::COLLECTED)
        return;
    flyTo(screenTop(), {this, &GameItemsCollect_Item::onCollected});
    // It rises through the HUD to the top, so it is gone within the first half of the way: done
    // with, it neither hides the bars nor lingers faintly under them.
    tween(object()).fadeTo(0).seconds(fallTime / 2).ease(Ease::linear);
}

void GameItemsCollect_Item::flyTo(float y, Action arrival) {
    const Vec3 from = object().position();
    // The time is fixed whatever the distance, so fruits with farther to go move faster.
    tween(object()).moveTo({from.x, y, from.z}).seconds(fallTime).ease(Ease::linear).then(std::move(arrival));
}

void GameItemsCollect_Item::setColor(Color color, float seconds) {
    if (seconds > 0)
        tween(object()).colorTo(color).seconds(seconds).ease(Ease::linear);
    else
        object().get<MeshRenderer>()->setColor(color);
}

void GameItemsCollect_Item::Pause() {
    // A repeated pause keeps the first pause time; otherwise the time between the two calls would
    // count as ripening.
    if (!std::exchange(pause, true) && startTime >= 0)
        pauseTime = now();
}

void GameItemsCollect_Item::Unpause() {
    if (std::exchange(pause, false) && pauseTime >= 0)
        startTime += now() - pauseTime;
}
