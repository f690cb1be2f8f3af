/*
 * Turns the touch point into a goal during play, moves the object towards it by at most one stride
 * a frame, and picks the idle clip by how recently there was more than one unit left to go.
 */
#include "games/common/finger_walker.h"

#include "core/touch_object.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "flow/game.h"

REGISTER_COMPONENT(FingerWalker);

namespace {

constexpr float stopDelay = 0.15f; ///< Seconds, so that a slow finger does not make the legs stutter.

} // namespace

void FingerWalker::eachFrame() {
    if (!Game::currGame || !Game::currGame->isPlaying())
        return showWalking(false);
    if (TouchObject::getTouchPointScreen() != NULL_VECTOR2)
        goalX = std::clamp(TouchObject::getTouchPoint().x, -reach, reach);

    const float way = goalX - object().position().x;
    const float stride = speed * deltaTime();
    object().moveBy({std::clamp(way, -stride, stride), 0, 0});
    if (std::abs(way) > 1)
        lastStepTime = now();
    showWalking(now() - lastStepTime < stopDelay);
}

void FingerWalker::showWalking(bool walking) {
    const Clip& wanted = walking ? clipWalk : clipStand;
    for (const Ref<Animator>& animator : object().getInTree<Animator>()) {
        if (!animator->idle || animator->idle == wanted)
            continue;
        const Clip former = std::exchange(animator->idle, wanted);
        // The new idle is stored in either case, but playback switches only where the former idle
        // is running, so another clip is not cut short.
        if (const auto player = animator->object().getOrAdd<ClipPlayer>(); player->playingClip() == former)
            player->play(wanted);
        if (walking)
            playAudio(stepSound);
    }
}
