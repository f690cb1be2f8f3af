/*
 * A single clip can show the drag because the piece becomes a child of the hint's object; a touch
 * hands the piece back, and the next update reports the end and deletes the hint.
 */
#include "games/puzzle/drag_hint.h"

#include "engine/animation/clip_player.h"

REGISTER_COMPONENT(GamePuzzle_Helper);

void GamePuzzle_Helper::Play(Ref<Object> piece, Action onEnd) {
    onKillAction = std::move(onEnd);
    puzzleSegment = piece;
    puzzleParent = piece->parent();
    puzzleSegmentPlace = piece->position();

    piece->setParent(object());
    piece->setLocalZ(-0.5f);
    findWithNameDeep("finger-pic")->setPosition(piece->position() + Vec3(0, 0, -0.5f));
    object().get<ClipPlayer>()->play();
}

void GamePuzzle_Helper::onTouchAction() {
    // A second touch before that update finds toKill set and changes nothing.
    if (std::exchange(toKill, true))
        return;
    object().get<ClipPlayer>()->stop();
    puzzleSegment->setParent(puzzleParent);
    puzzleSegment->setPosition(puzzleSegmentPlace);
}

void GamePuzzle_Helper::Update_This() {
    if (!std::exchange(toKill, false))
        return;
    onKillAction();
    delete_();
}
