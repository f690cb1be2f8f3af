/*
 * Steps everything in one fixed order: input and errands, then the clocks, sound and downloads,
 * then the world, and at last the clean-up. A takeover that takes the frame ends it before the
 * clocks and the world move.
 */
#include "engine/frame.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/channel.h"
#include "engine/audio/sound_source.h"
#include "engine/base/errands.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/net/download.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/takeover.h"

void Frame::run(double realSeconds) {
    Input::beginFrame();
    Errands::start();
    Errands::keepPace(realSeconds);
    Errands::tidy();
    if (Takeover::takeFrame(realSeconds))
        return;

    World& world = World::get();
    Time::advance(realSeconds);
    // Read after the clocks have moved, so it is this frame's step. It is capped but neither
    // scaled nor held, so sounds and downloads keep their pace in slow motion.
    const float cappedSeconds = std::min(Time::realDelta(), Time::longestFrame);
    SoundSource::advanceAll(cappedSeconds);
    Download::pollAll(cappedSeconds);

    world.startPending();
    world.step(StepGroup::first);
    world.step(StepGroup::early);
    world.step(StepGroup::normal);

    Tweens::advance();
    Tasks::resumeDue();
    Physics::advance();
    ClipPlayer::advanceAll();

    Tasks::resumeAtEndOfFrame();
    world.destroyDeferred();
    Scene::advanceLoads();
    world.startPending(); // So that nothing is drawn before it has put itself in place.
    world.freeDestroyed();
    // Asked anew, since a takeover may have begun during the steps above.
    if (Takeover::current())
        Channel::pauseAll();
    else
        SoundSource::feedSpeaker();
}
