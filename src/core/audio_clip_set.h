#pragma once

#include "core/obj_base.h"

/// Sounds of which an object plays one at random, never the same twice in a row.
class AudioClipSet {
public:
    std::vector<Sound> audioClips;
    Ref<ObjBase> objBase;

    /// Does nothing while the object still sounds.
    void Play();
    void Stop();

private:
    Randomizer randomizer;
};
