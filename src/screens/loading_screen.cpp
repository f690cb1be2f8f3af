/*
 * Polls the device's orientation every frame until it is right, then waits half a second, starts
 * the asynchronous load of "main" once, and from then on feeds its progress into the text. The
 * flag toLoad marks the step from the first stage to the second, and a non-null async the step to
 * the third.
 */
#include "screens/loading_screen.h"

#include "core/localization.h"
#include "core/screen/design_camera.h"
#include "core/text/object_text.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(START);

namespace {

constexpr float secondsBeforeLoad = 0.5f;

} // namespace

bool START::correctRotation() {
    constexpr int excessWidth = Camera2D::targetWidth - Camera2D::targetHeight;
    // Platforms other than Android pass at once. On Android the sign of excessWidth picks the
    // side: a target wider than high needs landscape, a higher one portrait.
    return Device::kind() != PlatformKind::android || (excessWidth > 0 && isLandscape()) ||
           (excessWidth < 0 && isPortrait());
}

bool START::isLandscape() {
    const Orientation held = Screen::orientation();
    return held == Orientation::landscapeLeft || held == Orientation::landscapeRight;
}

bool START::isPortrait() {
    const Orientation held = Screen::orientation();
    return held == Orientation::portrait || held == Orientation::portraitUpsideDown;
}

void START::whenStarted() {
    txt = findWithNameDeep("txt")->get<ObjectText>();
    txtPercent = findWithNameDeep("txt-percent")->get<ObjectText>();
    txtPercent->object().setActive(false);
    CheckOrientation();
}

void START::eachFrame() {
    if (!toLoad)
        CheckOrientation();
    else if (!async && now() - startTime > secondsBeforeLoad)
        async = Scene::loadAsync("main");
    if (async)
        setProgress(async->done ? 1 : async->progress);
}

void START::CheckOrientation() {
    if (!correctRotation())
        return;
    // The hint goes only once the check has passed; toLoad then keeps eachFrame from coming back
    // here.
    Delete(findWithNameDeep("star"));
    txtPercent->object().setActive(true);
    txt->setText(RecordLocalization::getStringLoc("loading"));
    txt->redraw();
    startTime = now();
    toLoad = true;
}

void START::setProgress(float progress) {
    // A tie goes to the even number: 0.125 gives 12.5 and shows as 12%.
    txtPercent->setTextAll(fmt::format("{}%", roundHalfEven(progress * 100)));
    txtPercent->redraw();
}
