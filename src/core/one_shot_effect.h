#pragma once

#include "core/obj_base.h"
#include "engine/animation/ease.h"

/// A flash of an effect: it shows itself, plays its clip from the start, and sounds.
class SFX : public ObjBase {
public:
    bool fade = false; ///< Fades away over the length of the clip.
    Ease fadeEaseType = Ease::easeInExpo;
    Sound onActivateAudio;
    COMPONENT(SFX, ObjBase, fade, fadeEaseType, onActivateAudio, Activate)

    void Activate();

private:
    Ref<ClipPlayer> anime;
};
