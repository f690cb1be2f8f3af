#pragma once

// Progress bars that draw their count by turning, moving or stretching one child.

#include "flow/hud/progress_bar.h"

/// A dial. Angles are degrees clockwise.
class ProgressBarAnalog : public ProgressBar {
public:
    float angleMin = -45;
    float angleMax = 45;
    std::string arrowName = "arrow";
    COMPONENT(ProgressBarAnalog, ProgressBar, angleMin, angleMax, arrowName)

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    Ref<Object> arrow;
};

/// The first child slides along x, also past the ends of its track.
class ProgressBarSlider : public ProgressBar {
public:
    float scaleWidth = 100; ///< Of the track, which is centred on the bar.
    COMPONENT(ProgressBarSlider, ProgressBar, scaleWidth)

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

protected:
    void whenCreated() override { pointer = object().child(0); }

private:
    Ref<Object> pointer;
};

/// A bar whose first child is a filler, which the scene shows at its full size.
class FillerBar : public ProgressBar {
public:
    COMPONENT(FillerBar, ProgressBar)

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) final;

protected:
    void whenCreated() override;
    /// `share` is from 0 to 1.
    virtual void fill(float share) = 0;

    Ref<Object> filler;
    Vec3 baseScale;
};

/// The filler grows on all axes.
class ProgressBarScale : public FillerBar {
public:
    float scaleTime = 0; ///< Seconds that a change takes.
    COMPONENT(ProgressBarScale, FillerBar, scaleTime)

protected:
    void fill(float share) override;
};

/// The filler grows along x.
class ProgressBarSliderLine : public FillerBar {
public:
    Ref<Object> marker; ///< Optional: rides on the right end of the filler's picture.
    COMPONENT(ProgressBarSliderLine, FillerBar, marker)

protected:
    void fill(float share) override;
};
