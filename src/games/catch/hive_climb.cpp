/*
 * Runs rows of hives that the player opens by climbing. StartRound lays out a row and its bees,
 * GoRound ends the scroll that brings it in. Steps and climbs share `steps`, so one must end
 * before the next begins. A climb notes its outcome in `addCount` or `addFail`, and Update_This
 * turns that into progress, a sting, the next row or the end of the game.
 */
#include "games/catch/hive_climb.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/motion/patrol.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameCheckUley);

namespace {

// The order must match the player's `clips`, which these values index.
enum PlayerClip { idleClip, walkClip, climbClip };

constexpr float scrollSeconds = 1;
/// Ladders are rolled up to this share of their length while the plank passes the boughs, so that
/// none hangs from out of sight above nor trails through the plank below.
constexpr float rolledUp = 0.1f;
constexpr float rollSeconds = 0.3f;

} // namespace

void GameCheckUley::Init() {
    // The limits are settled first: StartRound releases bees by `maxBeesCount`, and `stings` takes
    // `maxFailCount`. The round comes before the bar, whose length needs `items`: 10 rows of 5
    // hives make 50.
    correctParams();
    StartRound();
    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxRoundCount * static_cast<int>(items.size()), 0);
    stings.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));
}

/// After losses in a row there are more lives and fewer bees.
void GameCheckUley::correctParams() {
    // Two losses in a row add one life, three or more add two. The clamp keeps a count of none
    // from taking a life away.
    maxFailCount += std::clamp(failsInRow() - 1, 0, 2);
    maxBeesCount = roundHalfEven(mix(maxBeesCount, minBeesCount, 0.5f * simpleRate(2)));
}

void GameCheckUley::StartGame() {
    Game::StartGame();
    player = playerObj->get<ObjectAnimationPlayer>();
    playerGoToIndex(static_cast<int>(items.size()) / 2);
    Menu::AttachTouchAction(object(), "button-left", {this, &GameCheckUley::onLeft});
    Menu::AttachTouchAction(object(), "button-right", {this, &GameCheckUley::onRight});
    Menu::AttachTouchAction(object(), "button-up", {this, &GameCheckUley::onClimb});
    GoRound();
}

// Rows.

void GameCheckUley::StartRound() {
    if (finished)
        return;
    if (currSeg) {
        scrollToNextSegment();
    } else {
        currSeg = copySegment(segProto->position());
        segProto->setActive(false);
    }
    items.clear();
    // While a row scrolls in, `nextSeg` holds the new hives. `items` must be filled before
    // StartBees, since the bees take their places from it.
    for (const Ref<Object>& hive : mixItems(findChildsWithTag(nextSeg ? nextSeg : currSeg, itemTag)))
        items.push_back({hive});
    scaleItems();
    openItems(false);
    StartBees();
    // Counted after the bees are out, so that calcBeesCount gets the rows already done: 0 for the
    // first.
    ++roundCount;
}

Ref<Object> GameCheckUley::copySegment(Vec3 position) {
    const Ref<Object> segment = segProto->copyAt(position, segProto->rotation());
    segment->setParent(object());
    segment->setActive(true);
    return segment;
}

void GameCheckUley::scrollToNextSegment() {
    const Vec3 up{0, segHeight, 0};
    // The new row starts one `segHeight` above, and both move down by as much in the same time, so
    // it ends exactly where the old one was.
    nextSeg = copySegment(currSeg->position() + up);
    rollLadders(currSeg, rolledUp, rollSeconds);
    rollLadders(nextSeg, rolledUp, 0);
    // A step or a climb under way keeps its own clip.
    if (!steps.busy())
        player->Play(walkClip);
    tween(nextSeg).moveBy(-up).seconds(scrollSeconds).ease(Ease::linear);
    tween(currSeg).moveBy(-up).seconds(scrollSeconds).ease(Ease::linear).then(this, &GameCheckUley::GoRound);
}

void GameCheckUley::rollLadders(Ref<Object> segment, float length, float seconds) {
    segment->walk(Search::all, [&](Object& ladder) {
        if (ladder.name() != "ladder")
            return;
        const Vec3 scale{1, length, 1};
        if (seconds > 0)
            tween(Ref<Object>(ladder)).scaleTo(scale).seconds(seconds).ease(Ease::easeOutQuad);
        else
            ladder.setLocalScale(scale);
    });
}

void GameCheckUley::GoRound() {
    if (nextSeg) {
        // The inner exchange empties `nextSeg`, the outer one makes that row current and hands the
        // old one to Delete.
        Delete(std::exchange(currSeg, std::exchange(nextSeg, {})));
        rollLadders(currSeg, 1, 2 * rollSeconds);
    }
    if (mayAct())
        player->Play(idleClip);
}

std::vector<Ref<Object>> GameCheckUley::findChildsWithTag(Ref<Object> objParent, std::string_view tag) {
    std::vector<Ref<Object>> found;
    objParent->walk(Search::all, [&](Object& object) {
        if (&object != objParent.get() && object.tag() == tag)
            found.emplace_back(object);
    });
    return found;
}

// The places are noted and sorted before a hive moves. The shuffled hives then take them in turn,
// so index 0 is the leftmost whatever the shuffle, and a step of one index leads to the
// neighbouring hive.
std::vector<Ref<Object>> GameCheckUley::mixItems(std::vector<Ref<Object>> objs) {
    std::vector<Vec3> places;
    for (const Ref<Object>& hive : objs)
        places.push_back(hive->position());
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return place.x; });
    Random::shuffle(objs);
    for (std::size_t i = 0; i < objs.size(); ++i)
        objs[i]->setPosition(places[i]);
    return objs;
}

void GameCheckUley::scaleItems() {
    for (const ItemCell& item : items)
        item.cell->setLocalScale(item.cell->localScale() * Random::real(minItemScale, 1));
}

void GameCheckUley::openItem(ItemCell& item, bool open) {
    item.open = open;
    item.cell->find("open")->setActive(open);
    item.cell->find("closed")->setActive(!open);
}

void GameCheckUley::openItems(bool open) {
    for (ItemCell& item : items)
        openItem(item, open);
}

int GameCheckUley::getOpenItemsCount() const {
    return static_cast<int>(std::ranges::count(items, true, &ItemCell::open));
}

// Bees.

int GameCheckUley::calcBeesCount(int rowsDone) const {
    // Rounds up, so that an extra bee comes early: between 1 and 3, a share of 0.25 gives 1.5,
    // hence 2 bees.
    return ceilToInt(mix(minBeesCount, maxBeesCount, shareDone(rowsDone, maxRoundCount)));
}

void GameCheckUley::StartBees() {
    // The list is emptied first, because releaseBee takes its size as the number of the new bee.
    for (const Ref<ObjectPatrol>& bee : std::exchange(bees, {})) {
        showEffect("puff", object(), bee->object().position(), 0.7f);
        bee->Delete();
    }
    for (int left = calcBeesCount(roundCount); left > 0; --left)
        bees.push_back(releaseBee());
}

Ref<ObjectPatrol> GameCheckUley::releaseBee() {
    const Ref<Object> bee = beesProto->copyAt(beesProto->position());
    bee->setParent(object());
    bee->setActive(true);
    const float facing = Random::real(-1, 1) > 0 ? -1 : 1;
    bee->setLocalScale(bee->localScale() * Vec3(facing, 1, 1) * Random::real(0.9f, 1.1f));
    seatOnPerch(*bee, bees.size());

    const Ref<ObjectPatrol> patrol = bee->add<ObjectPatrol>();
    // The places keep the order of `items`, because checkUley compares the index of a bee's place
    // with that of a hive.
    for (const ItemCell& item : items)
        patrol->places.push_back(item.cell);
    patrol->moveTime = beeMoveTime;
    patrol->delayTime = Random::real(beeDelayMin, beeDelayMax);
    return patrol;
}

// Perches are reused in turn: with two of them, the third bee gets the first again. Dividing by
// the scale cancels it: 22 over a scale of -1.1 is -20, which the bee's scale turns back into 22.
void GameCheckUley::seatOnPerch(Object& bee, std::size_t index) const {
    if (beePerches.empty() || bee.childCount() == 0)
        return;
    // The bee's own scale, turned and varied, must leave the perch where it is.
    bee.child(0)->setLocalPosition(beePerches[index % beePerches.size()] / bee.localScale());
}

// Walking.

void GameCheckUley::stepBy(int hives) {
    if (const int index = currItemIndex + hives; mayAct() && index >= 0 && index < std::ssize(items))
        playerGoToIndex(index);
}

void GameCheckUley::playerGoToIndex(int index) {
    currItemIndex = index;
    const Vec3 here = playerObj->position();
    playerGoToPosition({items.at(index).cell->position().x, here.y, here.z});
}

void GameCheckUley::playerGoToPosition(Vec3 pos) {
    player->Play(walkClip);
    steps.step(*this, *playerObj, pos, {.seconds = playerMoveTime}, {this, &GameCheckUley::playerStop});
}

void GameCheckUley::playerStop() {
    steps.letGo(); // After a climb; a step has let go already.
    if (!finished) // The scene's answer to the result may be playing by now.
        player->Play(idleClip);
}

// Climbing.

void GameCheckUley::onClimb() {
    if (!mayAct())
        return;
    // Held until playerStop, so that no step or second climb starts meanwhile.
    steps.hold();
    player->Play(climbClip);
    const float seconds = player->clips.at(climbClip)->length();
    // The index is fixed now and the hive is tested halfway, at 0.6 s of a 1.2 s clip. The player
    // is free again at the end of the clip.
    startTask(IECheckUley(currItemIndex, seconds / 2));
    startTask(onClimpComplete(seconds));
}

Task GameCheckUley::IECheckUley(int index, float delay) {
    co_await Wait::seconds(delay);
    checkUley(index);
}

Task GameCheckUley::onClimpComplete(float delay) {
    co_await Wait::seconds(delay);
    playerStop();
}

void GameCheckUley::checkUley(int index) {
    if (finished || index >= std::ssize(items))
        return;
    ItemCell& item = items[index];
    const auto restsHere = [index](const Ref<ObjectPatrol>& bee) {
        return bee->GetCurrentPlaceIndex() == index;
    };
    // A bee is looked for first, so climbing to a hive that is already open can still sting.
    // Without a bee such a climb changes nothing.
    if (std::ranges::any_of(bees, restsHere)) {
        addFail = true;
        showEffect("dizzy", object(), item.cell->position() + beforeThePlayer);
    } else if (!item.open) {
        addCount = true;
        openItem(item, true);
        showEffect("sparkles", object(), item.cell->position() + beforeThePlayer, 1.3f);
    }
}

void GameCheckUley::Update_This() {
    if (std::exchange(addCount, false))
        settleOpening();
    if (std::exchange(addFail, false))
        settleSting();
}

void GameCheckUley::settleOpening() {
    progress->AddCount();
    playAudio(onCorrectAudio);
    SendMessage(rightMessage);
    if (getOpenItemsCount() < std::ssize(items))
        return;
    // `roundCount` includes the present row, so at 10 of 10 there is none left to start.
    if (roundCount < maxRoundCount)
        after(lengthOf(onCorrectAudio), [this] { StartRound(); });
    else
        startTask(GameWin(lengthOf(onCorrectAudio)));
}

void GameCheckUley::settleSting() {
    stings.add();
    playAudio(onWrongAudio);
    SendMessage(wrongMessage);
    if (stings.isUsedUp())
        startTask(GameFail(lengthOf(onWrongAudio)));
}

Task GameCheckUley::GameWin(float delay) {
    started = false;
    keepWin(currStars());
    co_await Wait::seconds(delay);
    Game::GameWin(currStars(), "mistakes", stings.count());
}

Task GameCheckUley::GameFail(float delay) {
    started = false;
    // Besides ending play, this keeps a pending row or climb check from acting during the wait.
    finished = true;
    co_await Wait::seconds(delay);
    Game::GameFail();
}
