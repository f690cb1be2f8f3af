/*
 * Replays an effect: Activate restores full alpha, since an earlier fade may have left it at 0,
 * and the clip's length, or 0.5 seconds without one, times the fade.
 */
#include "core/one_shot_effect.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(SFX);

namespace {
constexpr float secondsWithoutClip = 0.5f;
}

void SFX::Activate() {
    SetAlpha(1);
    if (!anime)
        anime = object().get<ClipPlayer>();
    float duration = secondsWithoutClip;
    if (anime && anime->clip) {
        duration = anime->length();
        anime->setTime(0);
        anime->play();
    }
    if (fade)
        tween(object()).fadeTo(0).seconds(duration).ease(fadeEaseType);
    playAudio(onActivateAudio);
}
