#pragma once

#include "core/touch_object.h"

/// A tap makes the object and all below it blink a few times, ending at the alpha it started with.
class ObjectBlink : public TouchObject {
public:
    std::string messageToStart; ///< Ignored during a burst, as a tap is.
    float blinkTime = 1;        ///< Seconds for the whole burst.
    int blinkCount = 3;
    float alphaMin = 0;
    bool loop = false;
    bool ignoreTap = false;
    COMPONENT(ObjectBlink, TouchObject, messageToStart, blinkTime, blinkCount, alphaMin, loop, ignoreTap,
              StartBlink)

    /// Fades down at once, also during a burst.
    void StartBlink();
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override { noteAlpha(); }
    void onTapAction() override;

private:
    void noteAlpha();
    void fade(bool up);
    void onFadeComplete();

    bool started = false;
    bool rising = false;
    int count = 0;
    float alphaMax = -1; ///< Negative until it has been read.
};
