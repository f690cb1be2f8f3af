/*
 * Lets a climber gather honey while bees dart at him. A climb shifts the mountain, not the
 * climber, and `currCellIndex` tells which cell he can harvest. The bees run as a chain of tasks:
 * startBees sends the one nearest in height and schedules itself again. Update_This watches the
 * distance to that bee and calls onUnderAttack. `count` drives both the progress bar and the
 * timing of the bees.
 */
#include "games/catch/honey_harvest.h"

#include "behaviours/motion/jumping.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "flow/public.h"
#include "games/catch/outcome.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(GameHarvestHoney);

void GameHarvestHoney::Init() {
    mountain = required(mountainName);
    mountainBasePos = mountain->position();
    honeyCells = PUBLIC::SortByIndex(required(honeyContainer)->children());
    // Each child of a cell is one portion: 4 cells of 3 make 12 to gather. The bar below needs the
    // full sum.
    for (const Ref<Object>& cell : honeyCells)
        maxCount += cell->childCount();
    Log::debug("maxCount={}", maxCount);
    bees = required(beesContainer)->children();

    pers = required(persName)->getOrAdd<ClipPlayer>();
    SetAnimation(pers, clipPersIdle);
    Menu::AttachTouchAction(required("button-up"), {this, &GameHarvestHoney::onUp});
    Menu::AttachTouchAction(required("button-down"), {this, &GameHarvestHoney::onDown});
    Menu::AttachTouchAction(required("button-take"), {this, &GameHarvestHoney::onHarvest});

    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    stings.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));
}

void GameHarvestHoney::StartGame() {
    Game::StartGame();
    startTask(startBees(getBeesDelay()));
}

// The climber.

void GameHarvestHoney::enter(PersMode mode, const Clip& clip, const Sound& sound) {
    persMode = mode;
    PlayAnimation(pers, clip);
    playAudio(sound);
}

void GameHarvestHoney::onIdle() {
    if (started) // After the end he answers the result instead.
        enter(PersMode::IDLE, clipPersIdle, nullptr);
}

Task GameHarvestHoney::onIdleDelay(float delay) {
    co_await Wait::seconds(delay);
    onIdle();
}

void GameHarvestHoney::onDN(int dn) {
    const int index = currCellIndex + dn;
    if (!mayAct() || dn == 0 || index < 0 || index >= std::ssize(honeyCells))
        return;
    currCellIndex = index;
    // Measured from the first cell and applied to the mountain's starting position, so that errors
    // do not add up over many moves: a cell 200 higher puts the mountain 200 below its start.
    const float height = honeyCells[index]->localPosition().y - honeyCells[0]->localPosition().y;
    tween(mountain)
        .moveTo(mountainBasePos - Vec3(0, height, 0))
        .seconds(clipPersGoUp->length())
        .ease(Ease::linear)
        .then(this, &GameHarvestHoney::onIdle);
    enter(PersMode::GO, clipPersGoUp, onGoAudio);
    SetAnimationSpeed(pers, height > 0 ? -1 : 1);
}

void GameHarvestHoney::onHarvest() {
    if (!mayAct() || honeyCells[currCellIndex]->childCount() == 0)
        return;
    enter(PersMode::HARVEST, clipPersHarvest, onHarvestAudio);
    // The portion comes off halfway through the clip, at 1 s of 2, and the climber goes idle at
    // its end.
    startTask(onHarvestComplete(clipPersHarvest->length() / 2));
    startTask(onIdleDelay(clipPersHarvest->length()));
}

Task GameHarvestHoney::onHarvestComplete(float delay) {
    co_await Wait::seconds(delay);
    const auto portions = honeyCells[currCellIndex]->children();
    // Asked after the wait, since the last sting may have ended play meanwhile. An earlier sting
    // does not cancel the harvest.
    if (!started || portions.empty())
        co_return;
    showEffect("sparkles", object(), portions.back()->position() + beforeThePlayer);
    Delete(portions.back());
    progress->SetCount(++count);
    SendMessage(rightMessage);
    if (count >= maxCount)
        GameWin(currStars(), "mistakes", stings.count());
}

// The bees.

float GameHarvestHoney::getBeesDelay() const {
    // Moves from the longest pause to the shortest as honey is gathered: between 4 s and 2 s, a
    // share of one half gives 3 s.
    return mix(beeAttackDelayMax, beeAttackDelayMin, shareDone(count, maxCount));
}

int GameHarvestHoney::getRndBeesIndex() const {
    const auto heightApart = [this](const Ref<Object>& bee) {
        return std::abs(bee->position().y - pers->object().position().y);
    };
    // Of bees equally near, the first is taken. Without bees the index is 0, and `at` in startBees
    // throws.
    return static_cast<int>(std::ranges::min_element(bees, {}, heightApart) - bees.begin());
}

Task GameHarvestHoney::startBees(float delay) {
    co_await Wait::seconds(delay);
    startBees();
}

void GameHarvestHoney::startBees() {
    if (!started || finished)
        return;
    currBeeIndex = getRndBeesIndex();
    const Ref<Object> bee = bees.at(currBeeIndex);
    Log::debug("start bees: {}", bee->name());

    const auto dart = bee->getOrAdd<ObjectJump2D>();
    dart->jumpTime = mix(beeAttackTimeMax, beeAttackTimeMin, shareDone(count, maxCount));
    // The dart is level and spans the gap in x, so a change of height can dodge it: a bee at 300
    // and a climber at 100 give -200.
    dart->jumpVector = {pers->object().position().x - bee->position().x, 0, 0};
    dart->StartJump();
    dart->playAudio(dart->audioAction);
    if (const auto animation = bee->get<ClipPlayer>())
        PlayAnimation(animation, Clip(animation->clip), dart->jumpTime);
    // The next start waits for this dart and a pause, say 1 + 3 = 4 s, so that darts do not
    // overlap. The chain ends once play is over.
    startTask(startBees(dart->jumpTime + getBeesDelay()));
}

void GameHarvestHoney::Update_This() {
    if (!isPlaying() || currBeeIndex < 0 || persMode == PersMode::UNDERATTACK)
        return;
    // After a sting the climber is spared for the shortest dart plus the shortest pause, say 1 + 2
    // = 3 s, so that a bee still close by does not sting him again at once. A negative time counts
    // as no sting yet.
    const bool isSpared =
        lastAttackTime >= 0 && now() - lastAttackTime <= beeAttackTimeMin + beeAttackDelayMin;
    if (!isSpared && distanceXY(pers->object().position(), bees[currBeeIndex]->position()) < minAttackDist)
        onUnderAttack();
}

void GameHarvestHoney::onUnderAttack() {
    lastAttackTime = now();
    enter(PersMode::UNDERATTACK, clipPersUnderAttack, onUnderAttackAudio);
    showEffect("dizzy", object(), pers->object().position() + beforeThePlayer);
    SendMessage(wrongMessage);
    stings.add();
    const float daze = clipPersUnderAttack->length();
    startTask(stings.isUsedUp() ? GameFail(daze) : onIdleDelay(daze));
}

Task GameHarvestHoney::GameFail(float delay) {
    // Cleared before the wait, so that onIdle, startBees and a harvest under way do nothing more.
    started = false;
    finished = true;
    co_await Wait::seconds(delay);
    Game::GameFail();
}
