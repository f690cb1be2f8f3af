/*
 * Waits for an advertisement's close button, lets it be seen for a moment, then taps it and counts
 * the advertisement once the button has gone.
 */
#include "playing/parent.h"

#include "engine/scene/scene.h"

namespace {

constexpr int parentsFinger = 3;
constexpr float secondsToSee = 1; ///< Before the close button is pressed.

} // namespace

void Parent::watch() {
    if (isClosing || !Scene::findByName("ad-close"))
        return;
    // The waits below let frames pass, and `watch` is called after every frame, so without this it
    // would start a second tap inside the first.
    isClosing = true;
    hand.wait(secondsToSee);
    if (const Ref<Object> close = Scene::findByName("ad-close")) {
        hand.press(Target(close).where(), parentsFinger);
        hand.frame();
        hand.lift(parentsFinger);
        hand.frame();
        if (hand.waitUntil([] { return !Scene::findByName("ad-close"); }, 2))
            ++closed;
        else
            Log::error("the advertisement did not close when its close button was touched");
    }
    isClosing = false;
}
