/*
 * Copies of the prototype items are launched on a timer and flown by tweens. The collision and
 * flight-end callbacks only move an item from itemsFlying to itemsCatched or itemsLost. The update
 * of the next frame empties these lists, deletes the items, counts them and decides between win
 * and loss. The jumper is tied to the level only by asking the nearest Game above it whether play
 * is on.
 */
#include "games/catch/items_catch.h"

#include "behaviours/messages/collision_triggers.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameItemsCatch);
REGISTER_COMPONENT(GameItemsCatch_Jumper);

void GameItemsCatch::Init() {
    // Must come first, because losses.begin takes the failCountMax that this raises.
    correctParams();
    required(catcherName)->add<ObjectCollider>()->onCollision = {this, &GameItemsCatch::onCollide};
    itemProtos = required(itemsContainerName)->children();
    for (const Ref<Object>& proto : itemProtos)
        proto->setActive(false);
    progressBar = required<ProgressBar>(progressBarName);
    progressBar->Init(countMax, 0);
    losses.begin(failCountMax, interFace, required<ProgressBar>(progressFailName));
}

/// Losses in a row take away the fastest pace, and a level that was never won has a life more.
void GameItemsCatch::correctParams() {
    // At a simpleRate of 1 each minimum moves half way to its maximum: 1 and 3 seconds become 2
    // and 3.
    const float slowing = 0.5f * simpleRate(3);
    flyTimeMin = mix(flyTimeMin, flyTimeMax, slowing);
    delayMin = mix(delayMin, delayMax, slowing);
    failCountMax += floorToInt(simpleRateStars());
}

void GameItemsCatch::StartGame() {
    Game::StartGame();
    nextLaunchTime = now() + getDelay();
}

void GameItemsCatch::Update_This() {
    // The lists are emptied even when the level is finished, so late items are still deleted but
    // no longer counted. Catches go first: a winning catch sets finished, and a loss in the same
    // frame then costs nothing.
    if (const int caught = takeAway(itemsCatched, "sparkles"); caught > 0 && !finished)
        onCaught(caught);
    if (const int lost = takeAway(itemsLost, "puff"); lost > 0 && !finished)
        onLost(lost);
    if (isPlaying() && now() >= nextLaunchTime) {
        launchItem();
        nextLaunchTime = now() + getDelay();
    }
}

// Launching.

float GameItemsCatch::getRated(float tFrom, float tTo, float rate) {
    // From 1 to 3 the window is 0.5 wide: 2.5 to 3 at rate 0, 1.75 to 2.25 at rate 0.5, and 1 to
    // 1.5 at rate 1.
    const float width = (tTo - tFrom) / 4;
    const float least = mix(tTo - width, tFrom, rate);
    return Random::real(least, least + width);
}

/// The full pace comes a little before the last catch.
float GameItemsCatch::pace() const {
    // With 20 to catch, 16 catches give 0.96 and 17 give the full 1.
    return std::min(1.0f, 1.2f * shareDone(count, countMax));
}

float GameItemsCatch::getDelay() const {
    const float delay = getRated(delayMin, delayMax, pace());
    Log::debug("delay={}", delay);
    return delay;
}

float GameItemsCatch::getFlyTime() const {
    const float flyTime = getRated(flyTimeMin, flyTimeMax, pace());
    Log::debug("flyTime={}", flyTime);
    return flyTime;
}

void GameItemsCatch::launchItem() {
    const Ref<Object> proto = rndItem.pick(itemProtos);
    const Vec3 start = proto->position();
    const Ref<Object> item = proto->copyAt(start, proto->rotation());
    item->setParent(object());
    item->setActive(true);
    // Only what is in this list can be caught or lost.
    itemsFlying.push_back(item);
    tween(item)
        .moveTo(start + Vec3(flyDist + 2.0f * flyAxis * Vec2(start), 0))
        .seconds(getFlyTime())
        .ease(Ease::linear)
        .then(this, [this, item] { onFlyComplete(item); });
}

// Catches and losses.

void GameItemsCatch::onCollide(Ref<Object> collider) {
    Log::debug("{}", collider->name());
    if (!finished && endFlight(collider))
        itemsCatched.push_back(collider);
}

void GameItemsCatch::onFlyComplete(Ref<Object> item) {
    if (endFlight(item))
        itemsLost.push_back(item);
}

bool GameItemsCatch::endFlight(Ref<Object> item) {
    // Nothing is erased for scenery, or for an item whose flight has already ended, so a second
    // contact cannot count the same item twice.
    if (std::erase(itemsFlying, item) == 0)
        return false;
    Tweens::stop(item);
    return true;
}

int GameItemsCatch::takeAway(std::vector<Ref<Object>>& list, std::string_view effect) {
    // The list is emptied before the loop, so an item reported meanwhile waits for the next call
    // and does not disturb the iteration.
    const auto taken = std::exchange(list, {});
    for (const Ref<Object>& item : taken) {
        showEffect(effect, object(), item->position() + beforeThePlayer);
        Delete(item);
    }
    return static_cast<int>(taken.size());
}

void GameItemsCatch::onCaught(int caught) {
    count += caught;
    progressBar->SetCount(count);
    // Several catches in one frame can carry the count past countMax, hence no test for equality.
    finished = count >= countMax;
    if (finished)
        return GameWin(currStars(), "missed", losses.count());
    playAudio(rndCatchAudio.pick(onCatchAudios));
    SendMessage(onCatchMessage);
}

void GameItemsCatch::onLost(int lost) {
    losses.add(lost);
    finished = losses.isUsedUp();
    if (finished)
        return GameFail();
    playAudio(rndLostAudio.pick(onLostAudios));
    SendMessage(onLostMessage);
}

// The jumper.

void GameItemsCatch_Jumper::whenStarted() {
    anime = object().get<ClipPlayer>();
    // Climbs to the root, so that buttons outside the jumper's own branch can be found.
    Ref<Object> top = object();
    while (top->parent())
        top = top->parent();
    Menu::attachTapAction(top, buttonLeft, {this, &GameItemsCatch_Jumper::onLeft});
    Menu::attachTapAction(top, buttonRight, {this, &GameItemsCatch_Jumper::onRight});
}

void GameItemsCatch_Jumper::eachFrame() {
    if (Input::keyWentDown(Key::left))
        onLeft();
    if (Input::keyWentDown(Key::right))
        onRight();
}

void GameItemsCatch_Jumper::step(bool toLeft) {
    // A jumper with no level above it may step at any time.
    if (const Ref<Game> level = object().getUpwards<Game>(); level && !level->isPlaying())
        return;
    if (toFlip)
        faceLeft(toLeft);
    goTo(object().localPosition() + (toLeft ? -dv : dv));
}

void GameItemsCatch_Jumper::faceLeft(bool left) {
    if (left != flipped())
        flip();
}

bool GameItemsCatch_Jumper::isInRange(Vec3 pos) const {
    const auto fits = [](float value, float from, float length) {
        // Both ends are included. The default range lets x run from -512 to 512, so steps of 100
        // from 0 reach 500 at most.
        return length == 0 || (value >= from && value <= from + length);
    };
    return fits(pos.x, range.x, range.width) && fits(pos.y, range.y, range.height);
}

void GameItemsCatch_Jumper::goTo(Vec3 pos) {
    // A step asked for during another is dropped, not queued. One that would leave the range is
    // refused before any clip or sound starts.
    if (steps.busy() || !isInRange(pos))
        return;
    steps.step(*this, object(), pos, {.seconds = time}, {this, &GameItemsCatch_Jumper::goToComplete});
    if (anime)
        PlayAnimation(anime, Clip(anime->clip), time);
    playAudio(rndAudio.pick(onActionAudios));
}

void GameItemsCatch_Jumper::goToComplete() {
    // On the right half it turns left, and at exactly 0 it keeps its facing.
    if (const float x = object().position().x; flipOnX && x != 0)
        faceLeft(x > 0);
}
