#pragma once

#include "core/obj_base.h"

#include <string>

/// Fades its object and all below it up to `maxAlpha` or down to nothing. One covers every scene
/// change; a scene may have others that it drives by messages.
class Darkness : public ObjBase {
public:
    float fadeTime = 1; ///< Seconds.
    float maxAlpha = 1;
    std::string messageToStart;  ///< Fades the other way than last time.
    std::string messageToFadeUp; ///< When set, the object stays active after a fade down, to hear it.
    std::string messageToFadeDown;
    std::string messageFadeUpFinish;
    std::string messageFadeDownFinish;
    bool downOnAwake = false;
    COMPONENT(Darkness, ObjBase, fadeTime, maxAlpha, messageToStart, messageToFadeUp, messageToFadeDown,
              messageFadeUpFinish, messageFadeDownFinish, downOnAwake)

    void setAlpha(float a);
    /// The alpha that was last aimed at.
    float getAlpha() const { return alfa; }

    /// Always starts from transparent.
    void fadeUp(Action onCompleteAction = {});
    /// Completes inside the call when there is nothing to fade.
    void fadeDown(Action onCompleteAction = {});
    void startFade();

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    void fadeUpComplete();
    void fadeDownComplete();

    Action onComplete;
    float alfa = 0;
    bool toKill = false; ///< A fade down has ended; the object goes inactive in the next frame.
};
