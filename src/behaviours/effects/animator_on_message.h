#pragma once

#include "core/obj_base.h"
#include "engine/animation/clip.h"

/// Fires every message as a trigger of the object's `Animator`, so that an onlooker answers the
/// game with a clip and then idles again.
class AnimatorOnMessage : public ObjBase {
public:
    /// The messages of a level's end. Their clip plays out: a game tells of its last step after its
    /// end, and that must not cut the cheer short.
    std::vector<std::string> endings{"CHEER", "TUMBLE"};
    COMPONENT(AnimatorOnMessage, ObjBase, endings)

    void CatchMessage(const std::string& message) override;

private:
    bool endingPlays() const;

    Clip ending; ///< The clip of the last ending fired; none before one.
};
