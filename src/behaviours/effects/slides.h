#pragma once

#include "core/touch_object.h"
#include "engine/render/material.h"

/// Shows numbered slides in turn as its child. A first child that it has at the start is only a
/// placeholder, and is destroyed. A slide that is missing shows nothing.
class SlideSequence : public TouchObject {
public:
    std::string startMessage;
    std::string slideName = "none"; ///< Slide n is named this + n.
    int slideCount = 1;             ///< Numbered from 1.
    float slideDelay = 0.5f;        ///< Seconds on each slide.
    float slideLastDelay = 1;       ///< Seconds on the last one.
    bool switchOnTap = false;       ///< Taps step it, and time does not.
    bool autoPlay = false;          ///< Starts by itself whenever it has stood for `autoPlayDelay` seconds.
    float autoPlayDelay = 0;
    bool frontAndBack = true; ///< Returns to slide 1 through all the others.
    bool loop = false;        ///< Does not stop there; a tap switches it on or off.
    bool randomStartSlide = false;
    COMPONENT(SlideSequence, TouchObject, startMessage, slideName, slideCount, slideDelay, slideLastDelay,
              switchOnTap, autoPlay, autoPlayDelay, frontAndBack, loop, randomStartSlide)

    void CatchMessage(const std::string& message) override;

protected:
    /// A top-level object; empty when there is no such slide.
    virtual Ref<Object> makeSlide(const std::string& name) const = 0;

    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void startPlay();
    void step();
    void showSlide();

    Ref<Object> slide;
    float dTime = 0; ///< Seconds since the last step.
    bool isPlay = false;
    int slideNum = 1;
    int dir = 1;
};

/// Its slides are templates.
class ObjectSlider : public SlideSequence {
public:
    COMPONENT(ObjectSlider, SlideSequence)

protected:
    Ref<Object> makeSlide(const std::string& name) const override;
};

/// Its slides are pictures of the placeholder's atlas.
class ObjectSliderSprite : public SlideSequence {
public:
    COMPONENT(ObjectSliderSprite, SlideSequence)

protected:
    Ref<Object> makeSlide(const std::string& name) const override;
    void whenStarted() override;

private:
    Asset<Material> mat;
};

/// Shows a list of templates in turn, each until its animation has ended. It waits on the first for
/// a tap, and runs by itself from the second. A first child is a placeholder, as for a slider.
class ObjectSlideShow : public TouchObject {
public:
    std::string startMessage;
    bool playOnAwake = false; ///< Plays the first slide's animation; without one, steps on.
    bool autoPlay = false;    ///< Returns from the last slide to the first.
    bool loop = false;        ///< Once started, does not wait on the first slide.
    float slideDelay = 0.2f;  ///< The least seconds between two steps.
    std::vector<std::string> slideNames;
    COMPONENT(ObjectSlideShow, TouchObject, startMessage, playOnAwake, autoPlay, loop, slideDelay, slideNames)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    /// Every slide after the first is a sibling, which would stay behind.
    void whenDestroyed() override { Delete(slide); }
    void onTapAction() override;
    void Update_This() override;

private:
    void activate();
    void showSlide(Ref<Object> parent);
    void playSlide();
    bool hasAnimation() const;
    bool isBusy() const;

    Ref<Object> slide;
    std::size_t slideNum = 0;
    float lastTime = 0;
    bool firstPlay = true; ///< No slide has been played yet.
    bool playStarted = false;
};
