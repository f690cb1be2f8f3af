/*
 * Lets the player carry loads to the two pans of a balance until both weigh the same and no load
 * waits outside. A touch makes a copy to drag while the load stays behind, faint. A release near a
 * pan with room moves the pieces into one of its cells, and that cell replaces the load in
 * `items`; any other release changes nothing. Either way onGoBackComplete ends the turn by
 * deleting the copy and switching the loads on again. currDragIndex tells it whether a load must
 * be shown again, and is -1 once the load is placed.
 */
#include "games/catch/weighing.h"

#include "behaviours/input/drag.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "flow/hud/interface.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/common/onlooker_messages.h"
#include "games/common/show_effect.h"
#include "games/common/touchable.h"

REGISTER_COMPONENT(GameBallanceLoad);
REGISTER_COMPONENT(GameBallanceLoad_Target);

namespace {

constexpr float settleSeconds = 0.5f;
/// How much nearer than its load the dragged copy is, so that it passes in front of the balance.
constexpr float liftDepth = 30;
/// How opaque a load's leaf stays while its apples are carried: a faint trace of where they lay, and
/// nothing to tap.
constexpr float leftBehindAlpha = 0.2f;

void showAtOnce(Ref<Object> object) {
    // A fade still running would write its own alpha over the one set below.
    Tweens::stop(object, Tweens::Of::tree);
    ObjBase::SetAlpha(object, 1);
}

} // namespace

void GameBallanceLoad::Init() {
    initTargets();
    initItems();
    indicator = required(indicatorName);
    maxLoadCount = getMaxLoadCount();
    for (const std::string& name : progressBarNames)
        progressList.emplace_back(required<ProgressBar>(name))->Init(maxLoadCount, 0);
    // The loads must be collected by now, since their number sets the step limits. They stay
    // untouchable until StartGame.
    initSteps();
    remixItems();
    setItems(false);
}

void GameBallanceLoad::initTargets() {
    for (const std::string& name : targetsNames)
        targets.push_back(required(name)->getOrAdd<GameBallanceLoad_Target>());
}

void GameBallanceLoad::initItems() {
    itemsCells = PUBLIC::SortByIndex(required(itemsContainerName)->children());
    for (const Ref<Object>& load : itemsCells)
        addItem(load);
}

void GameBallanceLoad::initSteps() {
    // One step for each load is the least that can win, because each has to leave its first place.
    // With 6 loads the limits are 6 and 8, and the last is raised to 10 if it was set lower.
    stepsCountGold = static_cast<int>(items.size());
    stepsCountSilver = stepsCountGold + 2;
    stepsCountCooper = std::max(stepsCountCooper, stepsCountGold + 4);
    interFace->InitStars(stepsCountCooper, stepsCountCooper - stepsCountSilver,
                         stepsCountCooper - stepsCountGold);
    interFace->SetProgressCircle(stepsCountCooper, 0);
    interFace->SetProgressPicture("weighings");
}

int GameBallanceLoad::getMaxLoadCount() const {
    int weight = 0;
    for (const Ref<Object>& load : items)
        weight += GetChildCount(load);
    return weight;
}

/// Each load of the first half changes places with one of the second.
void GameBallanceLoad::remixItems() {
    // With 5 loads half is 2: loads 0 and 1 trade with loads 2 or 3, and load 4 stays.
    const int half = static_cast<int>(items.size()) / 2;
    Randomizer partners(half);
    for (int index = 0; index < half; ++index)
        remixItems(index, half + partners.GetRandom());
}

void GameBallanceLoad::remixItems(int first, int second) {
    const Ref<Object> a = items[first], b = items[second];
    // Saved first, because `a` moves before `b` takes its place. Only parents and positions
    // change; the order in `items` stays.
    const Vec3 placeOfA = a->position();
    const Ref<Object> parentOfA = a->parent();
    a->setParent(b->parent());
    a->setPosition(b->position());
    b->setParent(parentOfA);
    b->setPosition(placeOfA);
}

void GameBallanceLoad::StartGame() {
    Game::StartGame();
    setItems(true);
}

void GameBallanceLoad::addItem(Ref<Object> load) {
    makeTouchable(load)->onTouchActionExternId = duringPlay(&GameBallanceLoad::onTouchItem);
    items.push_back(load);
}

int GameBallanceLoad::getItemIndex(int id) const {
    return indexOfId(items, id);
}

void GameBallanceLoad::setItems(bool enabled, int enabledID) {
    for (const Ref<Object>& load : items)
        setTouchable(load, enabled || load->id() == enabledID);
}

// Counts the loads still outside the pans. A placed load is replaced in `items` by a pan's cell,
// which is not among itemsCells, so with 6 loads and 4 placed the result is 2.
int GameBallanceLoad::getFreeItemsCells() const {
    return static_cast<int>(std::ranges::count_if(
        items, [this](const auto& load) { return std::ranges::count(itemsCells, load); }));
}

Ref<Object> GameBallanceLoad::getItemChildsCopy(Ref<Object> load) {
    std::vector<Ref<Object>> copies;
    for (const Ref<Object>& piece : load->children())
        SetAlpha(copies.emplace_back(piece->copy(load)), 1);
    return bundle(copies);
}

Ref<Object> GameBallanceLoad::ejectItemChildsCopy(Ref<Object> load) {
    // onTouchItem switched the pieces off, so they are switched on before they leave. Unlike
    // getItemChildsCopy, this takes the originals and leaves the load empty.
    SetActiveChilds(load, true);
    return bundle(load->children());
}

Ref<Object> GameBallanceLoad::bundle(const std::vector<Ref<Object>>& pieces) {
    // The first piece becomes the parent of the others, so that the whole load moves as one
    // object. A load needs at least one piece, since at(0) throws on an empty list.
    const Ref<Object> first = pieces.at(0);
    for (const Ref<Object>& piece : pieces)
        piece->setParent(piece == first ? Ref<Object>(object()) : first);
    return first;
}

void GameBallanceLoad::SetActiveChilds(Ref<Object> load, bool isActive) {
    for (const Ref<Object>& piece : load->children())
        piece->setActive(isActive);
}

void GameBallanceLoad::onTouchItem(int id) {
    if (currDragObject || getItemIndex(id) < 0)
        return;
    currDragIndex = getItemIndex(id);
    const Ref<Object> load = items[currDragIndex];
    // Copied before the load's own pieces are switched off below, so the copy starts with active
    // ones.
    const auto copy = getItemChildsCopy(load);
    copy->setName("currDragObject");
    copy->moveBy({0, 0, -liftDepth});

    // The same box as the load's, so that the finger is on the copy wherever it was on the load.
    const auto loadBox = load->get<BoxCollider>();
    const auto box = copy->add<BoxCollider>();
    // The size is converted through world units: 10 on a load of world scale 2 becomes 40 on a
    // copy of world scale 0.5.
    box->size = loadBox->localSize() * load->worldScale() / copy->worldScale();
    box->centre = {Vec2(copy->toLocal(load->toWorld(loadBox->localCentre()))), 0};

    currDragObject = copy->add<ObjectDrag>();
    currDragObject->onReleaseAction = {this, &GameBallanceLoad::onReleaseItem};
    currDragObject->onBackAction = {this, &GameBallanceLoad::onGoBackComplete};
    setItems(false);
    SetActiveChilds(load, false);
    // A load put down less than settleSeconds ago is still fading in, and that fade would undo the
    // faint alpha.
    Tweens::stop(load, Tweens::Of::tree);
    SetAlpha(load, leftBehindAlpha);
    Log::debug("touch: {}", currDragIndex);
}

/// A touch too short to start a drag must not leave all the other loads switched off.
void GameBallanceLoad::Update_This() {
    if (currDragObject && !currDragObject->IsDrag() && !currDragObject->IsBack() &&
        !TouchObject::isGlobalTouch())
        onGoBackComplete(currDragObject->object().id());
}

void GameBallanceLoad::onReleaseItem(int) {
    Log::debug("release: currDragIndex={}", currDragIndex);
    if (currDragIndex < 0 || !isPlaying())
        return;
    // The pans are tried in the order of targetsNames, and the first one within reach that has
    // room takes the load.
    for (const auto& pan : targets) {
        const float distance = distanceXY(currDragObject->object().position(), pan->object().position());
        Log::debug("{} dist={}", pan->object().name(), distance);
        if (distance <= precision && hasRoomFor(*pan, items[currDragIndex]))
            return onReleaseCorrect(*pan, currDragIndex);
    }
    // currDragIndex is kept, so that onGoBackComplete can show the load again.
    playAudio(randomNoAudio.pick(onNoAudios));
    SendMessage(wrongMessage);
}

bool GameBallanceLoad::hasRoomFor(const GameBallanceLoad_Target& pan, Ref<Object> load) const {
    // A load that already lies in a full pan may be put down there again, because its own cell is
    // emptied before a free one is sought.
    return pan.getFreeIndex() >= 0 || load->isBelow(pan.object());
}

void GameBallanceLoad::onReleaseCorrect(GameBallanceLoad_Target& target, int index) {
    Log::debug("CORRECT");
    // Must come before target.Add: taking the pieces out is what frees the cell when the load
    // comes from the same pan.
    const auto visual = ejectItemChildsCopy(items[index]);
    tween(items[index]).fadeTo(0).seconds(settleSeconds);
    const auto cell = target.Add(visual);
    Delete(visual);
    removeItem(index);
    // The cell now counts as a load itself, so its pieces can be picked up again and moved to the
    // other pan, at the cost of another step.
    addItem(cell);
    // The copy is only hidden here. onGoBackComplete deletes it later and, finding the index at
    // -1, touches no load.
    currDragObject->SetAlpha(0);
    currDragIndex = -1;

    const Sound praise = randomOkAudio.pick(onOkAudios);
    playAudio(praise);
    showEffect("sparkles", object(), cell->position());
    SendMessage(rightMessage);
    interFace->SetProgressCircle(++stepsCount);

    const int weightLeft = targets.at(0)->GetCount(), weightRight = targets.at(1)->GetCount();
    indicateLoad(weightLeft, weightRight, maxLoadCount);
    progressList.at(0)->SetCount(weightLeft);
    progressList.at(1)->SetCount(weightRight);
    // Equal weights are not enough: one equal load on each side would balance while others still
    // wait.
    if (weightLeft == weightRight && getFreeItemsCells() == 0) {
        keepWin(currStars());
        startTask(GameWin(praise ? praise->length() : 1));
    }
}

void GameBallanceLoad::onGoBackComplete(int) {
    Log::debug("go back complete: currDragIndex={}", currDragIndex);
    if (currDragIndex >= 0) {
        SetActiveChilds(items[currDragIndex], true);
        showAtOnce(items[currDragIndex]);
    }
    currDragIndex = -1;
    currDragObject->Delete();
    setItems(true);
}

void GameBallanceLoad::indicateLoad(int weightLeft, int weightRight, int weightMax) {
    // With 3 on the left, 5 on the right and 16 in all, the share is 2 / 16 = 0.125, and an
    // angleMax of 40 turns the indicator to -5.
    const float share = static_cast<float>(weightRight - weightLeft) / static_cast<float>(weightMax);
    tween(indicator).rotateTo(-share * angleMax).seconds(settleSeconds);
}

Task GameBallanceLoad::GameWin(float delay) {
    co_await Wait::seconds(delay);
    GameWin(currStars(), "steps", stepsCount);
}

int GameBallanceLoad::currStars() {
    // With limits of 6, 8 and 10, 6 steps earn 3 stars, 8 earn 2, 9 earn 1 and 11 earn none,
    // though the level can still be won.
    return stepsCount <= stepsCountGold     ? 3
           : stepsCount <= stepsCountSilver ? 2
           : stepsCount <= stepsCountCooper ? 1
                                            : 0;
}

void GameBallanceLoad_Target::whenCreated() {
    cells = object().children();
    for (const Ref<Object>& cell : cells) {
        const Ref<Object> placeholder = cell->child(0);
        posList.push_back(placeholder->localPosition());
        scaleList.push_back(placeholder->localScale());
        alphaList.push_back(GetAlpha(cell));
        // The placeholder only lends its pose. Without it the cell has no children, which is how
        // getFreeIndex recognises a free one.
        Delete(placeholder);
        cell->setActive(false);
    }
}

Ref<Object> GameBallanceLoad_Target::Add(Ref<Object> visual) {
    const int index = getFreeIndex();
    // A full pan gives null, so onReleaseItem asks hasRoomFor before it comes to this.
    return index < 0 ? nullptr : AddItem(visual, index);
}

Ref<Object> GameBallanceLoad_Target::AddItem(Ref<Object> visual, int index) {
    const Ref<Object> cell = cells.at(index);
    // Read before the loop below deletes the cell's content. An empty cell uses the pose kept from
    // its placeholder.
    const Ref<Object> former = cell->child(0);
    const Vec3 position = former ? former->localPosition() : posList[index];
    const Vec3 scale = former ? former->localScale() : scaleList[index];
    for (const Ref<Object>& child : cell->children())
        Delete(child);
    cell->setActive(true);
    SetAlpha(cell, 0);
    tween(cell).fadeTo(alphaList[index]).seconds(settleSeconds);

    const auto copy = visual->copy(cell);
    copy->setLocalPosition(position);
    copy->setLocalRotation({});
    copy->setLocalScale(scale);
    showAtOnce(copy);
    return cell;
}

int GameBallanceLoad_Target::getFreeIndex() const {
    // The first gap is filled first: if cells 0, 1 and 2 were taken and 1 has been emptied, the
    // result is 1.
    const auto free = std::ranges::find(cells, 0, [](const Ref<Object>& cell) { return cell->childCount(); });
    return free == cells.end() ? -1 : static_cast<int>(free - cells.begin());
}

int GameBallanceLoad_Target::GetCount() const {
    int weight = 0;
    for (const Ref<Object>& cell : cells)
        weight += GetChildCount(cell);
    return weight;
}
