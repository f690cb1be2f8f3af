/*
 * Runs the walker on the spot while the track moves under it, and gives derived games the tools to
 * meet, miss and stumble over things. `setUpTrack` must come before play; `StartGame` then starts
 * the first cycle, and each cycle's end lays a segment, lists the tagged things afresh and starts
 * the next at the speed the derived game chooses. The flags `started`, `finished` and `rolling`
 * decide whether this chain goes on.
 */
#include "games/runner/treadmill_runner.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/motion/scrolling_scenery.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "games/common/show_effect.h"

REGISTER_COMPONENT(TreadmillRunner);

namespace {

constexpr float vanishSeconds = 0.5f;
/// Quicker than a thing that is met: a blink, as the road comes to rest.
constexpr float clearingSeconds = 0.2f;

/// Empties the first entry that passes the test and returns its object, which loses its tag so
/// that the next cycle does not list it again.
template <class Test>
Ref<Object> takeFirst(std::vector<Ref<Object>>& list, Test passes) {
    for (Ref<Object>& entry : list) {
        if (entry && passes(*entry)) {
            entry->setTag(Object::noTag);
            // The entry is emptied and not erased, so whoever walks these lists has to skip empty
            // ones.
            return std::exchange(entry, nullptr);
        }
    }
    return nullptr;
}

} // namespace

// The order matters: things are moved onto their lanes in the prototypes, before `refreshSegs`
// makes the first copies of them.
void TreadmillRunner::setUpTrack(Depths depths) {
    lanes = Lanes(ways, walkerScaleFar);
    walker = required<ObjectAnimationPlayer>(walkerName);
    scenery = object().get<ScrollingScenery>();
    treadmill = Treadmill(required(segsContainerName), segsDist);
    if (depths == Depths::byLane)
        for (const Ref<Object>& prototype : treadmill.prototypes())
            for (const Ref<Object>& thing : prototype->children())
                if (thing->tag() == obstaclesTag || thing->tag() == bonusTag)
                    thing->setPosition(lanes.correctPos(thing->position()));
    // The course follows from the seed alone, whatever the frame rate, although the game draws
    // from its own stream in every frame.
    rndSegs = Randomizer(static_cast<int>(treadmill.prototypes().size()), Random::branch());
    refreshSegs();
    nextDefaultAudioTime = getNextDefaultAudioTime();
}

void TreadmillRunner::StartGame() {
    Game::StartGame();
    walker->Play(runClip);
    // The clip begins only in the next frame, but the first cycle's speed is meant for it.
    SetAnimation(walker->object().get<ClipPlayer>(), walker->GetPlayingClip());
    rolling = true;
    startSegs();
}

void TreadmillRunner::refreshSegs() {
    if (treadmill.isLaid()) {
        treadmill.lay(getRndSegIndex());
    } else {
        // The first two, behind the walker's segment and at the track's origin, are always
        // prototype 0, so chance shapes the course only from the third on.
        for (const int prototype : {0, 0, rndSegs.GetRandom(), rndSegs.GetRandom()})
            treadmill.lay(prototype);
    }
    // Listed anew after each laying, because the dropped segment took its things along and the new
    // one brought others.
    items = Scene::findAllByTag(itemsTag);
    obstacles = Scene::findAllByTag(obstaclesTag);
    bonuses = Scene::findAllByTag(bonusTag);
}

void TreadmillRunner::startSegs(float speed, float share) {
    walker->SetAnimationSpeed(mix(walkerSpeedRateMin, walkerSpeedRateMax, share));
    // A step of 1200 at speed 400 makes a cycle of 3 seconds. The speed must be above zero, or the
    // cycle would never end.
    treadmill.startSegs(glm::length(segsDist) / speed, {this, &TreadmillRunner::updateSegs});
    if (scenery) {
        scenery->speed = speed * unit(segsDist).x;
        scenery->start();
    }
}

void TreadmillRunner::updateSegs() {
    // A cycle that ends after the game is decided starts no other. During the wait in `GameWin`
    // the track therefore runs on to the end of its cycle at most.
    if (!started || finished)
        return;
    refreshSegs();
    startSegs();
}

/// The time limit ends a level without asking its rules.
void TreadmillRunner::Update_This_Always() {
    // `finished` is still false in that case, which tells it from a win that is waiting out its
    // delay. `halt` clears `rolling`, so this happens once.
    if (rolling && !started && !finished)
        halt();
}

void TreadmillRunner::halt() {
    rolling = false;
    treadmill.stop();
    if (scenery)
        scenery->stop();
    clearAroundWalker();
}

// Fades whatever overlaps the walker's picture at the moment the track stops, so that the two do
// not stay drawn over each other.
void TreadmillRunner::clearAroundWalker() {
    const auto walkerBox = shownBox(walker->object());
    if (!walkerBox)
        return;
    for (const HitList* list : {&items, &obstacles, &bonuses})
        for (const Ref<Object>& thing : *list)
            if (const auto box = thing ? shownBox(*thing) : std::nullopt; box && box->overlaps(*walkerBox))
                tween(thing).fadeTo(0).seconds(clearingSeconds).ease(Ease::linear);
}

void TreadmillRunner::stopRunning() {
    walker->Stop();
    halt();
}

// Settles the result: less than one star, or no lives left, is a failure even if the end of the
// course was reached.
void TreadmillRunner::gameOver() {
    finished = true;
    stopRunning();
    const int stars = currStars();
    Log::debug("stars={}", stars);
    if (stars < 1 || isOutOfLives())
        GameFail();
    else
        reportWin(stars);
}

void TreadmillRunner::gameWinDelay() {
    started = false;
    finished = true;
    // Lets the sound that is playing finish: a clip of 3 seconds that stands at 1.8 gives a delay
    // of 1.2. In silence the delay is half a second.
    const float soundLeft = IsAudioPlaying() ? audioSource->clip->length() - audioSource->position() : 0;
    const float delay = std::max(soundLeft, 0.5f);
    stopClockIn(delay);
    // The win is handed on before the wait, under the same test that `gameOver` makes after it.
    if (const int stars = currStars(); stars > 0 && !isOutOfLives())
        keepWin(stars);
    startTask(GameWin(delay));
}

Task TreadmillRunner::GameWin(float delay) {
    co_await Wait::seconds(delay);
    gameOver();
}

Vec3 TreadmillRunner::walkerPosition() const {
    return walker->object().position();
}

bool TreadmillRunner::isWalkerRunning() const {
    return walker->GetPlayingIndex() == runClip;
}

void TreadmillRunner::resumeRunClip() {
    // Goes back to running once another clip, such as the bump, has played out.
    if (!isWalkerRunning() && !walker->IsPlaying())
        walker->Play(runClip);
}

// Takes at most one thing per call, the first in the list and not the nearest. It is off the list
// and without its tag afterwards, so the caller must deal with it now.
Ref<Object> TreadmillRunner::collideObjs(HitList& list, float radius) const {
    const Vec3 feet = walkerPosition();
    return takeFirst(list, [&](const Object& thing) {
        return lanes.shareALane(thing.position(), feet) && distanceXY(thing.position(), feet) < radius &&
               canBeMet(thing);
    });
}

Ref<Object> TreadmillRunner::missObjs(HitList& list) const {
    const float forward = unit(segsDist).x;
    // Only a track that runs straight along x can tell what lies behind; on a slanting one nothing
    // counts as missed.
    if (std::abs(forward) != 1)
        return nullptr;
    const float walkerX = walkerPosition().x;
    return takeFirst(
        list, [&](const Object& thing) { return (walkerX - thing.position().x) * forward > 2 * itemRadius; });
}

bool TreadmillRunner::stumbleOver(Ref<Object> obstacle, const std::function<void()>& reckon) {
    // While another clip plays, the obstacle is passed without a penalty. Callers go by the
    // result, and `reckon` is not called then.
    if (!isWalkerRunning())
        return false;
    fadeAway(obstacle);
    if (reckon)
        reckon();
    SendMessage(onObstacleMessage);
    walker->Play(bumpClip);
    return true;
}

bool TreadmillRunner::noteFreshBump() {
    constexpr float secondsOfGrace = 1;
    // A refused bump does not prolong the grace: of bumps at 0, 0.6 and 1.2 seconds, the first and
    // the third count.
    if (now() - lastObstacleBumpTime <= secondsOfGrace)
        return false;
    lastObstacleBumpTime = now();
    return true;
}

void TreadmillRunner::fadeAway(Ref<Object> thing) {
    tween(thing).fadeTo(0).seconds(vanishSeconds).ease(Ease::linear);
}

void TreadmillRunner::floatAway(Ref<Object> thing) {
    tween(thing).moveBy({0, 300, 0}).seconds(vanishSeconds).ease(Ease::linear);
    fadeAway(thing);
}

void TreadmillRunner::showEffectOver(const Object& thing, std::string_view effect) {
    // A thing's origin is on the ground, below its picture.
    showEffect(effect, object(), thing.position() + Vec3{0, 55, 0});
}

void TreadmillRunner::remarkWhenIdle() {
    // A remark that falls due during another sound is not skipped; it comes as soon as there is
    // silence.
    if (defaultAudios.empty() || IsAudioPlaying() || now() < nextDefaultAudioTime)
        return;
    // The next delay runs from the start of this remark, not from its end.
    nextDefaultAudioTime = getNextDefaultAudioTime();
    playAudio(rndDefaultAudios.pick(defaultAudios));
}

float TreadmillRunner::getNextDefaultAudioTime() const {
    return now() + Random::real(defaultAudiosDelayMin, defaultAudiosDelayMax);
}
