#pragma once

#include "core/obj_base.h"

/// Keeps an idle clip playing, and every few seconds puts in one of some other clips.
class ObjectIdle : public ObjBase {
public:
    Clip clipIdle;
    std::vector<Clip> clips;
    float delayMin = 5; ///< Seconds from the start of one of `clips` to the next.
    float delayMax = 10;
    COMPONENT(ObjectIdle, ObjBase, clipIdle, clips, delayMin, delayMax)

protected:
    void whenCreated() override;
    void eachFrame() override;

private:
    void scheduleNextClip();

    Ref<ClipPlayer> anime;
    Randomizer rndClip;
    float nextClipTime = -1;
};
