/*
 * Turns a count into the turn, shift or stretch of one child. The dial and both fillers work with
 * a share of the count, whereas the slider divides by `maxCount` itself and so can leave its
 * track.
 */
#include "flow/hud/gauges.h"

#include "engine/animation/tween.h"
#include "engine/render/picture.h"

REGISTER_COMPONENT(ProgressBarAnalog);
REGISTER_COMPONENT(ProgressBarSlider);
REGISTER_COMPONENT(FillerBar);
REGISTER_COMPONENT(ProgressBarScale);
REGISTER_COMPONENT(ProgressBarSliderLine);

void ProgressBarAnalog::Redraw(float count, bool) {
    if (!arrow)
        arrow = findWithNameDeep(arrowName);
    // Negated because the dial's angles run clockwise: at the default limits a share of 0.25 mixes
    // to -22.5 and sets 22.5.
    arrow->setLocalAngle(-mix(angleMin, angleMax, shareOf(count)));
}

void ProgressBarSlider::Redraw(float count, bool) {
    if (maxCount > 0)
        pointer->setLocalX(scaleWidth * (count / maxCount - 0.5f));
}

void FillerBar::whenCreated() {
    filler = object().child(0);
    // Each fill multiplies this first scale, so that repeated redraws don't compound.
    baseScale = filler->localScale();
    currCount = std::max(currCount, 0.0f);
}

void FillerBar::Redraw(float count, bool inverted) {
    currCount = count;
    fill(shareOf(count, inverted));
}

void ProgressBarScale::fill(float share) {
    // An earlier tween still running would pull the filler towards its old share.
    Tweens::stop(filler);
    if (scaleTime > 0)
        tween(filler).scaleTo(baseScale * share).seconds(scaleTime).ease(Ease::linear);
    else
        filler->setLocalScale(baseScale * share);
}

void ProgressBarSliderLine::fill(float share) {
    filler->setLocalScale(baseScale * Vec3(share, 1, 1));
    if (!marker)
        return;
    const Mesh::Bounds picture = pictureBounds(*filler).value_or(Mesh::Bounds());
    marker->setX(filler->toWorld(picture.centre + picture.size / 2.0f).x);
}
