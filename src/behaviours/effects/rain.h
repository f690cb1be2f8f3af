#pragma once

#include "core/touch_object.h"

class ObjectAnimator;
class SpriteTextureMap2D;

/// A tap starts a shower: the object's animator loops, and the sprites of its children show during
/// the first half of the time.
class ObjectRain : public TouchObject {
public:
    float rainTime = 4; ///< Seconds.
    float animationSpeedRate = 1;
    std::string messageToStart; ///< Acts as a tap.
    std::string onFinishMessage;
    bool killOnFinish = true;
    COMPONENT(ObjectRain, TouchObject, rainTime, animationSpeedRate, messageToStart, onFinishMessage,
              killOnFinish)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void setSpritesAlpha(float alpha) const;
    void stopAnimator() const;

    Ref<ObjectAnimator> animator;
    std::vector<Ref<SpriteTextureMap2D>> sprs;
    float startTime = -1; ///< Negative while it is dry.
};
