/*
 * Passes each message to the object's Animator as a trigger, except while the clip of an ending is
 * still the one playing.
 */
#include "behaviours/effects/animator_on_message.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

#include <algorithm>

REGISTER_COMPONENT(AnimatorOnMessage);

void AnimatorOnMessage::CatchMessage(const std::string& message) {
    if (endingPlays())
        return;
    object().get<Animator>()->fire(message);
    // A trigger without a clip may leave the object without a player.
    const auto player = object().get<ClipPlayer>();
    // Read only after the trigger has fired, since the clip before that belongs to an earlier one.
    if (player && std::ranges::find(endings, message) != endings.end())
        ending = player->playingClip();
}

bool AnimatorOnMessage::endingPlays() const {
    const auto player = object().get<ClipPlayer>();
    return ending && player && player->playingClip() == ending;
}
