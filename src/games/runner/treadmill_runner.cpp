#include "games/runner/treadmill_runner.h"

#include "behaviours/effects/animation_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(TreadmillRunner);

namespace {

constexpr float vanishSeconds = 0.5f;

/// Empties the first entry that passes the test and returns its object, which loses its tag so
/// that the next cycle does not list it again.
template <class Test>
Ref<Object> takeFirst(std::vector<Ref<Object>>& list, Test passes) {
    for (Ref<Object>& entry : list) {
        if (entry && passes(*entry)) {
            entry->setTag(Object::noTag);
            return std::exchange(entry, nullptr);
        }
    }
    return nullptr;
}

bool isSwitchedOff(const Object& thing) {
    const auto collider = thing.get<Collider>();
    return collider && !collider->isEnabled();
}

} // namespace

void TreadmillRunner::setUpTrack() {
    lanes = Lanes(ways, walkerScaleFar);
    setUpWalker();
    treadmill = Treadmill(required(segsContainerName), segsDist);
    for (const Ref<Object>& prototype : treadmill.prototypes())
        for (const Ref<Object>& thing : prototype->children())
            if (thing->tag() == obstaclesTag || thing->tag() == bonusTag)
                thing->setPosition(lanes.correctPos(thing->position()));
    rndSegs = Randomizer(static_cast<int>(treadmill.prototypes().size()));
    refreshSegs();
    correctWalkerPlace();
    nextDefaultAudioTime = getNextDefaultAudioTime();
}

void TreadmillRunner::setUpWalker() {
    walker = required<ObjectAnimationPlayer>(walkerName);
    walkerScaleBase = walker->object().localScale();
    walkerRigid = walker->object().get<Body>();
    if (!walkerRigid) {
        walkerRigid = walker->object().add<Body>();
        walkerRigid->useGravity = false;
        walkerRigid->lock = Lock::plane;
    }
}

void TreadmillRunner::refreshSegs() {
    if (treadmill.isLaid()) {
        treadmill.lay(getRndSegIndex());
    } else {
        for (const int prototype : {0, 0, rndSegs.GetRandom(), rndSegs.GetRandom()})
            treadmill.lay(prototype);
    }
    items = Scene::findAllByTag(itemsTag);
    obstacles = Scene::findAllByTag(obstaclesTag);
    bonuses = Scene::findAllByTag(bonusTag);
}

void TreadmillRunner::startSegs(float speed, float share) {
    walker->SetAnimationSpeed(mix(walkerSpeedRateMin, walkerSpeedRateMax, share));
    treadmill.startSegs(glm::length(segsDist) / speed, {this, &TreadmillRunner::updateSegs});
}

void TreadmillRunner::updateSegs() {
    if (!started || finished)
        return;
    refreshSegs();
    startSegs();
}

void TreadmillRunner::stopRunning() {
    walker->Stop();
    walkerRigid->velocity = {};
    treadmill.stop();
}

void TreadmillRunner::correctWalkerPlace() {
    lanes.place(*walkerRigid, walkerScaleBase);
}

float TreadmillRunner::walkerScale() const {
    return lanes.scaleAt(walker->object().position());
}

bool TreadmillRunner::isWalkerRunning() const {
    return walker->GetPlayingIndex() == runClip;
}

void TreadmillRunner::resumeRunClip(float switchTime) {
    if (!isWalkerRunning() && !walker->IsPlaying() && now() - switchTime > 0.5f)
        walker->Play(runClip);
}

Ref<Object> TreadmillRunner::collideObjs(HitList& list, float radius) const {
    const Vec3 feet = walker->object().position();
    return takeFirst(list, [&](const Object& thing) {
        return lanes.shareALane(thing.position(), feet) && distanceXY(thing.position(), feet) < radius &&
               !isSwitchedOff(thing);
    });
}

Ref<Object> TreadmillRunner::missObjs(HitList& list) const {
    const float forward = unit(segsDist).x;
    if (std::abs(forward) != 1)
        return nullptr;
    const float walkerX = walker->object().position().x;
    return takeFirst(
        list, [&](const Object& thing) { return (walkerX - thing.position().x) * forward > 2 * itemRadius; });
}

void TreadmillRunner::fadeAway(Ref<Object> thing) {
    tween(thing).fadeTo(0).seconds(vanishSeconds).ease(Ease::linear);
}

void TreadmillRunner::floatAway(Ref<Object> thing) {
    tween(thing).moveBy({0, 300, 0}).seconds(vanishSeconds).ease(Ease::linear);
    fadeAway(thing);
}

void TreadmillRunner::remarkWhenIdle() {
    if (defaultAudios.empty() || IsAudioPlaying() || now() < nextDefaultAudioTime)
        return;
    nextDefaultAudioTime = getNextDefaultAudioTime();
    playAudio(rndDefaultAudios.pick(defaultAudios));
}

float TreadmillRunner::getNextDefaultAudioTime() const {
    return now() + Random::real(defaultAudiosDelayMin, defaultAudiosDelayMax);
}
