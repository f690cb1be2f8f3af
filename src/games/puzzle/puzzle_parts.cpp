/*
 * Shows and hides the finish button by fading it, and lays copies of a prototype onto pieces. A
 * FinishButton bound to an empty handle tests false, and must be tested before show or dismiss,
 * which use the node unchecked.
 */
#include "games/puzzle/puzzle_parts.h"

#include "engine/animation/tween.h"

namespace {
constexpr float buttonFadeSeconds = 0.5f;
}

void FinishButton::bind(Ref<Object> node, Callback<int> onTap) {
    button = node;
    if (!button)
        return;
    makeTouchable(button)->onTapActionExternId = std::move(onTap);
    button->setActive(false);
}

void FinishButton::show() const {
    button->setActive(true);
    ObjBase::SetAlpha(button, 0);
    tween(button).fadeTo(1).seconds(buttonFadeSeconds);
}

void FinishButton::dismiss() const {
    setTouchable(button, false);
    tween(button).fadeTo(0).seconds(buttonFadeSeconds);
}

Ref<Object> addLayer(Object& piece, const Object& prototype, float depth) {
    const auto layer = prototype.copy(piece);
    layer->setLocalPosition({0, 0, depth});
    // The copy drops the prototype's own turn and lies straight on the piece.
    layer->setLocalRotation({});
    layer->setActive(true);
    return layer;
}
