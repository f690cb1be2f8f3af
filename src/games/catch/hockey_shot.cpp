/*
 * Turns a touch on the slider into a shot at the gates and counts goals and misses. Update_This
 * lays out the trace while the touch lasts and throws on release. A goal or a stop just sets
 * `toUpdateProgress`; the next frame then puts the puck back on its holder or ends the game.
 * `shaibaIsGlide` is true from the throw until that result, so a shot counts once.
 */
#include "games/catch/hockey_shot.h"

#include "engine/physics/body.h"
#include "engine/scene/templates.h"
#include "flow/hud/progress_bar.h"
#include "games/catch/hockey.h"

REGISTER_COMPONENT(GameHockeyThrow);

void GameHockeyThrow::Init() {
    gates = required(gatesName);
    initShaiba();
    // Comes after initShaiba, as the trace is made a child of the puck and rides along with it.
    trace = createTrace(traceDotsCount);
    slider = required<TouchObject>(sliderName);
    slider->onTouchActionExtern = duringPlay(&GameHockeyThrow::onSliderTouch);
    progressBar = required<ProgressBar>("PROGRESS");
    progressBar->Init(maxCount, 0);
    misses.begin(maxFailCount, interFace, required<ProgressBar>("PROGRESS-FAIL"));
}

void GameHockeyThrow::initShaiba() {
    constexpr float maxMoveTime = 5, minSpeed = 1;
    shaibaRigid = required<Body>(shaibaName);
    Object& puck = shaibaRigid->object();
    shaiba = puck.add<GameHockey_Item>();
    shaiba->Init({this, &GameHockeyThrow::onShaibaBump}, {this, &GameHockeyThrow::onShaibaBorder},
                 {this, &GameHockeyThrow::onShaibaStop}, maxMoveTime, minSpeed, "BORDER");
    shaibaParent = puck.parent();
    shaibaBasePosition = puck.localPosition();
}

Ref<Object> GameHockeyThrow::createTrace(int dots) {
    const Ref<Object> line = Object::create("TRACE", shaiba->object());
    line->setLocalZ(1);
    for (int i = 0; i < dots; ++i) {
        const Ref<Object> dot = Templates::create(traceDotProto, line);
        dot->setName(dot->name() + std::to_string(i + 1));
        dot->setLocalPosition({});
        // The dots shrink towards the gates: of 20, the first has scale 1 and the last 1 - 0.9 *
        // 19 / 20 = 0.145.
        dot->setLocalScale(Vec3(1 - 0.9f * i / dots));
    }
    return line;
}

Vec3 GameHockeyThrow::getThrowDir() const {
    return {Vec2(gates->position() - trace->position()), 0};
}

void GameHockeyThrow::updateTrace() {
    // The whole distance is split, not a unit vector: 400 units and 20 dots give steps of 20, and
    // the last dot lies at 380, just short of the gates.
    const Vec3 step = getThrowDir() / static_cast<float>(trace->childCount());
    for (int i = 0; i < trace->childCount(); ++i)
        trace->child(i)->setLocalPosition(step * static_cast<float>(i));
}

void GameHockeyThrow::onSliderTouch() {
    if (shaibaIsGlide)
        return;
    sliderTouched = true;
    trace->setActive(true);
}

void GameHockeyThrow::Update_This() {
    if (isPlaying() && toUpdateProgress)
        updateProgress();
    // Asked again because updateProgress may just have ended the game.
    if (!isPlaying())
        return;
    if (isStuck())
        ThrowShaiba();
    if (sliderTouched && !shaibaIsGlide)
        aim();
}

void GameHockeyThrow::aim() {
    if (glm::distance(trace->position(), lastTracePos) > 0.1f) {
        lastTracePos = trace->position();
        updateTrace();
    }
    if (!TouchObject::isGlobalTouch()) {
        stopAiming();
        ThrowShaiba();
    }
}

void GameHockeyThrow::stopAiming() {
    if (std::exchange(sliderTouched, false))
        trace->setActive(false);
}

void GameHockeyThrow::ThrowShaiba() {
    // Taken off the holder first, or the holder would carry the puck along in its flight.
    shaiba->object().setParent(object());
    shaiba->Throw(unit(getThrowDir()) * shaibeThrowForce);
    shaibaIsGlide = true;
    throwShaibaTime = now();
    playAudio(onThrowAudio);
    SendMessage(onThrowMessage);
}

bool GameHockeyThrow::isStuck() const {
    // At a speed of 100 the puck covers 50 units in this time. One that moves but is nearer than
    // that to its place on the holder is thrown again, and no miss is counted.
    constexpr float secondsToGetAway = 0.5f, nearby = 50;
    return shaibaIsGlide && shaibaRigid->velocity != Vec3() && now() - throwShaibaTime > secondsToGetAway &&
           glm::distance(shaiba->object().position(), shaibaParent->position() + shaibaBasePosition) < nearby;
}

void GameHockeyThrow::onShaibaBorder(int /*id*/) {
    if (shaibaIsGlide)
        playAudio(onBumpAudios);
}

void GameHockeyThrow::onShaibaBump(int bullet_id, int target_id) {
    if (!shaibaIsGlide || target_id != gates->id())
        return onShaibaBorder(bullet_id);
    // Cleared at once, so that the puck coming to rest after a goal is not taken for a miss.
    shaibaIsGlide = false;
    toUpdateProgress = true;
    ++count;
    playAudio(rndGoalAudio.pick(onGoalAudio));
    SendMessage(onGoalMessage);
}

void GameHockeyThrow::onShaibaStop(int /*id*/) {
    Log::debug("onShaibaStop");
    if (!shaibaIsGlide)
        return;
    shaibaIsGlide = false;
    toUpdateProgress = true;
    misses.add();
    playAudio(onFailAudio);
    SendMessage(onMissMessage);
    Log::debug("Shaiba stopped");
}

void GameHockeyThrow::updateProgress() {
    toUpdateProgress = false;
    progressBar->SetCount(count);
    finished = misses.isUsedUp() || count >= maxCount;
    if (!finished)
        RestartShaiba();
    else if (misses.isUsedUp())
        GameFail();
    else
        GameWin(currStars(), "mistakes", misses.count());
}

void GameHockeyThrow::RestartShaiba() {
    Log::debug("Restart");
    shaibaIsGlide = false;
    shaibaRigid->velocity = {};
    // The parent goes first, because the base position is relative to the holder.
    shaiba->object().setParent(shaibaParent);
    shaiba->object().setLocalPosition(shaibaBasePosition);
    // A touch may have begun between the result and this frame; it is dropped without a shot.
    stopAiming();
}
