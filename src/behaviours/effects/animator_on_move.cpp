/*
 * Sets the clip's speed each frame from the object's movement since the last frame, so the clip
 * halts when the object does.
 */
#include "behaviours/effects/animator_on_move.h"

#include "engine/animation/clip_player.h"

REGISTER_COMPONENT(ObjectAnimatorOnMove);

void ObjectAnimatorOnMove::whenStarted() {
    lastPos = object().localPosition();
    lastTime = now();
    anime = object().get<ClipPlayer>();
    if (!anime) {
        Log::info("no animation found");
        return;
    }
    anime->setClipSpeed(0);
    anime->play();
}

void ObjectAnimatorOnMove::eachFrame() {
    if (!anime)
        return;
    const Vec3 position = object().localPosition();
    // With a rate of 1, moving 2 units in 0.5 seconds gives speed 4.
    if (now() > lastTime)
        anime->setClipSpeed(glm::dot(position - lastPos, rate) / (now() - lastTime));
    lastPos = position;
    lastTime = now();
}
