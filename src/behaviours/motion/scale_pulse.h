#pragma once

#include "core/touch_object.h"

/// A tap makes the scale swell and return along a cosine. Taps during a run send no message.
class ScalePulse : public TouchObject {
public:
    std::string startMessage; ///< Acts as a tap.
    float scaleTime = 1;      ///< Seconds of one run.
    int number = 1;           ///< Cycles in one run.
    bool loop = false;
    COMPONENT(ScalePulse, TouchObject, startMessage, scaleTime, number, loop)

    void CatchMessage(const std::string& message) override;

protected:
    /// The factors on the starting scale at the crest.
    virtual Vec3 crest() const = 0;
    /// Whether a cycle only goes from rest to the crest, or from the crest to rest.
    virtual bool hasHalfCycles() const { return false; }

    void onTapAction() override;
    void Update_This() override;

    std::optional<Vec3> startScale; ///< Of the latest run.
    bool onScale = false;

private:
    void showPhase(float shareOfRun);

    float startTime = -1;
};

/// A pulse on all axes alike.
class ObjectScale : public ScalePulse {
public:
    float scaleTo = 1.5f;
    bool startOnAwake = false;
    COMPONENT(ObjectScale, ScalePulse, scaleTo, startOnAwake, Play, Stop)

    /// Starts a run without the sound and the message of a tap.
    void Play() { onTapAction(); }
    /// Puts back the scale from which the latest run started.
    void Stop();

protected:
    Vec3 crest() const override { return Vec3(scaleTo); }
    void whenStarted() override;
};

/// A pulse with a factor each for x and y.
class ObjectScaleXY : public ScalePulse {
public:
    float scaleX = 1.5f;
    float scaleY = 1.5f;
    bool startFromAwake = false;
    bool half = false; ///< A run of one cycle grows to the crest and stays there.
    COMPONENT(ObjectScaleXY, ScalePulse, scaleX, scaleY, startFromAwake, half)

protected:
    Vec3 crest() const override { return {scaleX, scaleY, 1}; }
    bool hasHalfCycles() const override { return half; }
    void whenStarted() override;
};
