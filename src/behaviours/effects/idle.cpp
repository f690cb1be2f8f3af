/*
 * Falls back to `clipIdle` whenever nothing is playing, and puts in a random clip when
 * `nextClipTime` comes; that time is checked first, so a clip still playing does not postpone it.
 */
#include "behaviours/effects/idle.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"

REGISTER_COMPONENT(ObjectIdle);

void ObjectIdle::whenCreated() {
    anime = object().getOrAdd<ClipPlayer>();
    scheduleNextClip();
    PlayAnimation(anime, clipIdle);
}

void ObjectIdle::eachFrame() {
    if (now() >= nextClipTime) {
        scheduleNextClip();
        PlayAnimation(anime, rndClip.pick(clips));
    } else if (!anime->isPlaying()) {
        PlayAnimation(anime, clipIdle);
    }
}

void ObjectIdle::scheduleNextClip() {
    nextClipTime = now() + Random::real(delayMin, delayMax);
}
