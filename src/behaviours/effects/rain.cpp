/*
 * Runs one timed shower: a tap, or the start message in its place, stamps startTime and starts the
 * looping animator, and Update_This then derives the sprites' alpha from the elapsed time. At the
 * end it hides the sprites, sends the finish message, and returns to the dry state or deletes the
 * object.
 */
#include "behaviours/effects/rain.h"

#include "behaviours/effects/object_animator.h"
#include "behaviours/message_match.h"
#include "core/sprites/sprite_texture_map_2d.h"

REGISTER_COMPONENT(ObjectRain);

void ObjectRain::CatchMessage(const std::string& message) {
    if (matches(message, messageToStart))
        activateOnTap();
}

void ObjectRain::whenStarted() {
    animator = object().getOrAdd<ObjectAnimator>();
    animator->setSpeed(animator->getSpeed() * animationSpeedRate);
    stopAnimator();
    for (const Ref<Object>& child : GetChilds())
        if (const auto sprite = child->get<SpriteTextureMap2D>())
            sprs.push_back(sprite);
    setSpritesAlpha(0);
}

void ObjectRain::onTapAction() {
    startTime = now();
    if (!animator)
        return;
    animator->isLoop = true;
    animator->startPlay();
}

void ObjectRain::Update_This() {
    if (startTime < 0)
        return;
    // The doubled sine, clamped, gives a quick fade with a plateau. With rainTime 4 the alpha
    // reaches 1 at 0.33 s, falls from 1.67 s and is 0 from 2 s to the end. A rainTime of 0 or less
    // goes straight to the finish.
    if (const float t = now() - startTime; t <= rainTime && rainTime > 0) {
        setSpritesAlpha(clamp01(2 * std::sin(glm::radians(360 * t / rainTime))));
        return;
    }
    setSpritesAlpha(0); // A freeze may have skipped the fade.
    SendMessage(onFinishMessage);
    startTime = -1;
    stopAnimator();
    if (killOnFinish)
        Delete();
}

void ObjectRain::setSpritesAlpha(float alpha) const {
    for (const Ref<SpriteTextureMap2D>& sprite : sprs)
        if (sprite)
            sprite->setAlpha(alpha);
}

void ObjectRain::stopAnimator() const {
    if (!animator)
        return;
    animator->isLoop = false;
    animator->stopPlay();
}
