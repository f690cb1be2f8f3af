/*
 * During a move the walker keeps its place on the screen while steps, the parent of the stones, is
 * tweened past it. onMove clears currStep and starts the slide; onMoveComplete then lays more
 * stones, looks for one under the walker and goes on to landOn or OnFailStep. Between moves
 * Update_This watches the stone, since a GameStepJump_Fish can dive under the walker. isMoving
 * ties these together: slides and mistakes set it, it shuts out both input and Update_This, and
 * the end of a chain has to clear it.
 */
#include "games/runner/step_jump.h"

#include "core/touch_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "flow/cards/menu.h"
#include "flow/hud/progress_bar.h"
#include "games/common/show_effect.h"
#include "games/common/sound_length.h"

REGISTER_COMPONENT(GameStepJump);
REGISTER_COMPONENT(GameStepJump_Step);
REGISTER_COMPONENT(GameStepJump_Fish);

namespace {

constexpr float diveDepth = 100;

/// An object that says nothing about itself is a plain stone.
Ref<GameStepJump_Step> stoneOf(Ref<Object> object) {
    return object->getOrAdd<GameStepJump_Step>();
}

// The local z is read after the change of parent and kept; only x and y go to the carrier's
// origin.
void standOn(Ref<Object> carrier, Ref<Object> rider) {
    rider->setParent(carrier);
    rider->setLocalPosition({0, 0, rider->localPosition().z});
}

float giveOrTakeATenth(float seconds) {
    return Random::real(0.9f, 1.1f) * seconds;
}

} // namespace

Vec3 GameStepJump_Step::GetPlace() const {
    const auto place = object().child(0);
    return place ? place->position() : object().position();
}

void GameStepJump_Step::Attach(Ref<Object> obj) {
    if (const auto place = object().child(0))
        standOn(place, obj);
}

// Takes the root and not its first child, so that the walker has no part in the tweens which glide
// runs on the fish.
void GameStepJump_Fish::Attach(Ref<Object> obj) {
    standOn(object(), obj);
}

void GameStepJump_Fish::whenStarted() {
    fish = findWithNameDeep("fish");
    waves = findWithNameDeep("waves");
    startTask(swim());
}

// With the defaults the first round is 3 s up, 1 s diving, 2.7 to 3.3 s under and 1 s surfacing;
// later stays vary by a tenth too. isAvailable holds through the whole dive and again from the
// start of surfacing, so only the time under drops the walker.
Task GameStepJump_Fish::swim() {
    for (float stay = showTime;; stay = giveOrTakeATenth(showTime)) {
        co_await doOut(stay);
        co_await doHide(outTime);
        co_await doIn(giveOrTakeATenth(hideTime));
        co_await doShow(inTime);
    }
}

Task GameStepJump_Fish::doOut(float dt) {
    // The warning takes the last 1.5 s of a stay, or half of one shorter than 3 s, so the first
    // wait is never negative: a stay of 2 s is split into 1 s and 1 s.
    const float warning = std::min(1.5f, dt / 2);
    co_await Wait::seconds(dt - warning);
    if (const auto animator = fish->get<Animator>())
        animator->fire("warn");
    co_await Wait::seconds(warning);
    glide(-diveDepth, 0, outTime);
}

Task GameStepJump_Fish::doHide(float dt) {
    co_await Wait::seconds(dt);
    isAvailable = false;
}

Task GameStepJump_Fish::doIn(float dt) {
    co_await Wait::seconds(dt);
    glide(diveDepth, 1, inTime);
    isAvailable = true;
}

Task GameStepJump_Fish::doShow(float dt) {
    co_await Wait::seconds(dt);
}

// The target is reckoned from where the fish is now, so the glide before must have ended. doHide
// and doShow wait outTime and inTime for that; otherwise 100 down and 100 up would not cancel out.
void GameStepJump_Fish::glide(float rise, float alpha, float seconds) {
    tween(fish).moveTo(fish->localPosition() + Vec3{0, rise, 0}).local().seconds(seconds);
    tween(fish).fadeTo(alpha).seconds(seconds);
    tween(waves).fadeTo(alpha).seconds(seconds);
}

void GameStepJump::Init() {
    // Has to come first: it changes the prototypes that maxStepsCount is taken from and the limits
    // that the bars start with.
    correctParams();
    for (const Ref<Object>& proto : stepProtos)
        maxStepsCount = std::max(maxStepsCount, stoneOf(proto)->stepCount);
    Menu::attachTapAction(object(), "button-jump", {this, &GameStepJump::onJump});
    Menu::attachTapAction(object(), "button-step", {this, &GameStepJump::onStep});

    walker = required(walkerName)->getOrAdd<ClipPlayer>();
    walkerBasePos = walker->object().position();
    PlayAnimation(walker, clipIdle);
    steps = Object::create("STEPS", object());
    // The row begins at the walker's place, so that the first stone lies under it.
    steps->setPosition(walkerBasePos + Vec3{0, 0, 5});
    UpdateSteps();

    progress = required<ProgressBar>("PROGRESS");
    progress->Init(maxCount, 0);
    progressFail = required<ProgressBar>("PROGRESS-FAIL");
    fails.begin(maxFailCount, interFace, progressFail);
}

void GameStepJump::correctParams() {
    // Failures in a row allow up to two more mistakes: 3 becomes 4, then 5, and stays there.
    maxFailCount += std::min(failsInRow(), 2);
    maxCount = roundHalfEven((1 - 0.25 * simpleRate(2)) * maxCount);
    if (failsInRow() >= 4)
        std::erase_if(stepProtos, [](const Ref<Object>& proto) { return bool(proto->get<ClipPlayer>()); });
}

void GameStepJump::UpdateSteps() {
    // On a screen 1000 wide with places 200 apart this is 900, and a stone of one place is dropped
    // when more than 900 + 2 * 200 = 1300 behind the middle.
    const float edge = TouchObject::screenSize().x / 2 + 2 * stepSize;
    for (const Ref<Object>& stone : steps->children())
        if (-stepDir * stone->position().x > edge + stepSize * (stoneOf(stone)->stepCount + 1))
            Delete(stone);
    layStones(edge);
}

/// From the last stone to well past `edge`, which is counted from the middle of the screen.
void GameStepJump::layStones(float edge) {
    const Vec3 stride{stepDir * stepSize, 0, 0};
    Vec3 start = steps->position();
    int span = 1;
    bool moving = true;
    // The last child is the foremost stone. Before there is one, moving stays true, which makes
    // the first wish a still stone.
    if (const auto last = steps->child(steps->childCount() - 1)) {
        span = stoneOf(last)->stepCount;
        moving = stoneOf(last)->moving;
        start = last->position() + stride * static_cast<float>(span);
    }
    const float length = edge - stepDir * start.x;
    if (length <= 0)
        return;

    // An edge of 900 and a start at 0 give 5 + 2 = 7 places if no stone is wider than one.
    const int places = ceilToInt(length / stepSize) + 2 * maxStepsCount;
    for (int place = 0; place < places; place += span) {
        moving = !moving && Random::real(-1, 1) > 0;
        const Stone stone = GetStep(moving, span > 1 ? span : maxStepsCount);
        stone->object().setPosition(start + stride * static_cast<float>(place));
        // A stepCount of 0 would leave place where it is, and the loop would not end.
        span = std::max(stone->stepCount, 1);
        // currStep is empty at the start, so a fall on the first move needs this stone to return
        // to.
        if (!prevStep) {
            prevStep = stone;
            Log::info("prevStep={}", stone->object().name());
        }
    }
}

GameStepJump::Stone GameStepJump::GetStep(bool moving, int maxSteps) {
    const auto proto = Random::pick(candidates(moving, maxSteps));
    const auto stone = proto->copy(steps);
    stone->setName(fmt::format("{}-{}", proto->name(), ++stepItemCount));
    stone->setActive(true);
    return stoneOf(stone);
}

/// A wish that none of the remaining prototypes meets is dropped, so that the row always goes on.
std::vector<Ref<Object>> GameStepJump::candidates(bool moving, int maxSteps) const {
    auto protos = stepProtos;
    const auto prefer = [&](auto wish) {
        const auto suits = [&](const Ref<Object>& proto) { return wish(*stoneOf(proto)); };
        if (std::ranges::any_of(protos, suits))
            std::erase_if(protos, std::not_fn(suits));
    };
    const float rate = static_cast<float>(count) / static_cast<float>(maxCount);
    // The order is the priority, as each wish is tried on what those before it have left. At 15 of
    // 30 places the rate is 0.5, which suits a stone for 0.4 to 0.6 but not one that ends at 0.3.
    prefer([&](const auto& stone) { return stone.stepCount <= maxSteps; });
    prefer([&](const auto& stone) { return stone.wayRateFrom <= rate && rate <= stone.wayRateTo; });
    prefer([&](const auto& stone) { return stone.moving == moving; });
    return protos;
}

GameStepJump::Stone GameStepJump::FindStep(Vec3 pos) const {
    for (const Ref<Object>& child : steps->children())
        if (const Stone stone = stoneOf(child); std::abs(stone->GetPlace().x - pos.x) < stepRadius)
            return stone;
    return nullptr;
}

void GameStepJump::onMove(const Clip& clip, const Sound& audioClip, float dx) {
    if (isMoving || !isPlaying())
        return;
    if (currStep)
        prevStep = std::exchange(currStep, nullptr);
    isSpared = false;
    playAudio(audioClip);
    // Taken off its stone, or the sliding row would carry the walker along.
    walker->object().setParent(object());
    PlayAnimation(walker, clip);
    slideRow({-dx * stepDir, 0, 0}, clip->length(), &GameStepJump::onMoveComplete);
}

void GameStepJump::slideRow(Vec3 offset, float seconds, void (GameStepJump::*whenDone)()) {
    isMoving = true;
    tween(steps).moveBy(offset).seconds(seconds).ease(Ease::linear).then(this, whenDone);
}

void GameStepJump::onMoveComplete() {
    UpdateSteps();
    PlayAnimation(walker, clipIdle);
    SetAnimationSpeed(walker, 1);
    if (const Stone stone = FindStep(walker->object().position()))
        landOn(stone);
    else
        OnFailStep();
}

void GameStepJump::landOn(Stone stone) {
    currStep = stone;
    stone->Attach(walker->object());
    playAudio(onCorrectAudio);
    // Measured after Attach has put the walker on the stone. A moving stone may have carried it
    // away from its place on the screen, and on a still one the row is slid back.
    if (!stone->moving && glm::distance(walker->object().position(), walkerBasePos) > stepRadius)
        return CorrectWalkerPlace();
    if (stone->IsAvailable())
        showEffect("sparkles", stone->object(), walker->object().position(), 0.7f);
    isMoving = false;
    count += stone->stepCount;
    progress->SetCount(count);
    if (count >= maxCount) {
        finished = true;
        GameWin(currStars(), "mistakes", fails.count());
    }
}

void GameStepJump::CorrectWalkerPlace() {
    constexpr float speed = 1000;
    const Vec3 offset = walkerBasePos - walker->object().position();
    // An offset of 200 takes 0.2 s.
    slideRow(offset, glm::length(offset) / speed, &GameStepJump::onCorrectComplete);
}

void GameStepJump::Update_This() {
    if (finished || isMoving || !currStep)
        return;
    // After a fall the walker may be returned to a fish that is under. It is not charged for that;
    // once the fish has been up, the next dive counts.
    if (currStep->IsAvailable())
        isSpared = false;
    else if (!isSpared)
        OnFailStep();
}

void GameStepJump::OnFailStep() {
    // On the last mistake this stays set; otherwise the slide back clears it.
    isMoving = true;
    fails.add();
    playAudio(onFailAudio);
    showEffect("splash", object(), walker->object().position(), 1.4f);
    SendMessage(onWrongMessage);
    if (fails.isUsedUp()) {
        finished = true;
        startTask(IEGameFail());
        return;
    }
    // prevStep is kept, so another fall from this stone leads back to it again.
    currStep = prevStep;
    isSpared = true;
    currStep->Attach(walker->object());
    CorrectWalkerPlace();
}

Task GameStepJump::IEGameFail() {
    co_await Wait::seconds(lengthOf(onFailAudio));
    GameFail();
}
