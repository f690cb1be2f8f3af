#pragma once

#include "core/touch_object.h"

/// The base of animators that need no clip.
class ObjectAnimatorClass : public TouchObject {
public:
    std::string onFinishMessage;
    std::string onLoopMessage;
    std::string messageToStart; ///< Acts as a tap.
    float delayAnimation = 0;
    bool isLoop = false;
    float onClickPause = 0;
    bool frontAndBack = false;
    COMPONENT(ObjectAnimatorClass, TouchObject, onFinishMessage, onLoopMessage, messageToStart,
              delayAnimation, isLoop, onClickPause, frontAndBack, Play, Stop, Pause, UnPause)

    virtual void Play() {}
    virtual void Stop() {}
    virtual void Pause() {}
    virtual void UnPause() {}
    virtual float getLength() const { return 0; }
    virtual float getSpeed() const { return 0; }
    virtual void setSpeed(float /*speed*/) {}

    void CatchMessage(const std::string& message) override;
};

/// Raises the alpha of the object's own picture at a steady rate, and with `frontAndBack` lowers it
/// again.
class ObjectAnimatorFade : public ObjectAnimatorClass {
public:
    float fadeTime = 1; ///< Seconds for a change of 1 at speed 1.
    float alphaFrom = 0;
    float alphaTo = 1; ///< Not below `alphaFrom`.
    bool playOnAwake = false;
    COMPONENT(ObjectAnimatorFade, ObjectAnimatorClass, fadeTime, alphaFrom, alphaTo, playOnAwake, fadeUp,
              fadeDown)

    void Play() override { fadeUp(); }
    void Stop() override { da = 0; }
    void Pause() override { pause = true; }
    void UnPause() override { pause = false; }
    float getLength() const override { return fadeTime; }
    float getSpeed() const override { return fadeSpeed; }
    /// For the fades that start from now on.
    void setSpeed(float speed) override { fadeSpeed = speed; }

    void fadeUp() { da = fadeSpeed; }
    void fadeDown() { da = -fadeSpeed; }
    float getAlpha() const;
    void setAlpha(float a);

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void turnOrFinish(bool turns);

    float da = 0; ///< The present speed: above 0 rising, below 0 falling.
    float fadeSpeed = 1;
    bool pause = false;
};
