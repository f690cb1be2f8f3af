/*
 * Turns a finger's drags into the position of a saw clip and the progress of a cut. A touch on the
 * worker sets lastTouchPos, and from then on each update in play measures the slide since the one
 * before. That step moves the worker, adds to countRate and scrubs the reactors. At 1 finishCut
 * starts the end clips, and Update_This holds back GameWin until they rest.
 */
#include "games/puzzle/sawing.h"

#include "behaviours/effects/animation_player.h"
#include "behaviours/effects/emitters.h"
#include "engine/animation/clip_player.h"

REGISTER_COMPONENT(GameSawTree);

namespace {
constexpr int progressClip = 0, endClip = 1;
}

void GameSawTree::Init() {
    opilki = required<ObjectParticle>(opilkiName);
    for (const std::string& name : reactorsNames) {
        const auto reactor = reactors.emplace_back(required<ObjectAnimationPlayer>(name));
        reactor->Play(progressClip);
        setAnimation(reactor->object(), reactor->GetPlayingClip(), 0);
    }
    worker = required<ClipPlayer>(workerName);
    setAnimation(worker->object(), worker->clip, 0);
    worker->object().getOrAdd<TouchObject>()->onTouchActionExternId = duringPlay(&GameSawTree::onWorkerTouch);
}

/// A drag begins on the worker, but may leave it.
void GameSawTree::onWorkerTouch(int) {
    if (lastTouchPos == NULL_VECTOR2)
        lastTouchPos = TouchObject::getTouchPoint();
}

void GameSawTree::Update_This() {
    if (isPlaying())
        return followFinger();
    opilki->StopParticles();
    if (started && countRate >= 1)
        winWhenReactorsRest();
}

void GameSawTree::followFinger() {
    // Forgetting the point ends the drag: only onWorkerTouch can set it again from null, so the
    // next drag must begin on the worker.
    if (TouchObject::getTouchPointScreen() == NULL_VECTOR2) {
        lastTouchPos = NULL_VECTOR2;
        opilki->StopParticles();
    } else if (lastTouchPos != NULL_VECTOR2) {
        const Vec2 touchPos = TouchObject::getTouchPoint();
        const Vec2 slide = touchPos - std::exchange(lastTouchPos, touchPos);
        // Vertical travel counts too, while x alone gives the sign: a slide of (-60, 80) is 100
        // long, so with slideToSaw at 300 the rate is -0.33.
        updateWorkAnimation(glm::length(slide) / slideToSaw * (slide.x < 0 ? -1 : 1));
    }
}

void GameSawTree::updateWorkAnimation(float rate) {
    if (rate == 0)
        return opilki->StopParticles();
    opilki->StartParticles();
    // Read before the worker moves, so a step that sets out from an end adds nothing.
    const float stroke = worker->time() / worker->length();
    // With countMax at 20 a whole stroke adds 1/40.
    if (stroke > 0 && stroke < 1) // At either end the saw stands, and cuts nothing.
        countRate += std::abs(rate) / (2 * countMax);
    setAnimationState(*worker, stroke + rate);
    if (countRate >= 1)
        return finishCut();
    for (const auto& reactor : reactors)
        setAnimationState(*reactor->object().get<ClipPlayer>(), countRate);
    soundStroke(rate);
}

void GameSawTree::setAnimationState(ClipPlayer& anim, float rate) {
    anim.setTime(clamp01(rate) * anim.length());
}

void GameSawTree::soundStroke(float rate) {
    // The product is positive while the direction holds. After 0.1 a step of 0.2 is silent, and
    // -0.1 sounds. rateLast starts at 0, so the first step sounds too.
    if (rate * rateLast > 0 || workSounds.empty())
        return;
    rateLast = rate;
    playAudio(workSounds[countWorkSound]);
    countWorkSound = (countWorkSound + 1) % workSounds.size();
}

void GameSawTree::finishCut() {
    finished = true;  // The clock may not take the level away while its end is shown.
    float ending = 0; // Seconds, until the last reactor rests.
    for (const auto& reactor : reactors) {
        reactor->Play(endClip);
        if (const Clip clip = reactor->GetPlayingClip())
            ending = std::max(ending, clip->length());
    }
    stopClockIn(ending);
    keepWin(starsByTime());
}

void GameSawTree::winWhenReactorsRest() {
    bool resting = true;
    for (const auto& reactor : reactors) {
        if (reactor->IsPlaying()) {
            Log::debug("{} is playing", reactor->object().name());
            resting = false;
        }
    }
    if (resting)
        GameWin();
}
