#pragma once

#include "core/touch_object.h"

/// A hand that borrows a piece and shows how to drag it, until the first touch. It is the template
/// "HELP-PUZZLE", whose clip moves the whole of it.
class GamePuzzle_Helper : public TouchObject {
public:
    COMPONENT(GamePuzzle_Helper, TouchObject)

    /// `onEnd` runs when the piece is back in its place.
    void Play(Ref<Object> piece, Action onEnd);

protected:
    void onTouchAction() override;
    void Update_This() override;

private:
    Ref<Object> puzzleSegment;
    Ref<Object> puzzleParent;
    Vec3 puzzleSegmentPlace; ///< In the scene.
    Action onKillAction;
    bool toKill = false;
};
