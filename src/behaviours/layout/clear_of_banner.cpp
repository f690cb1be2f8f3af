/*
 * Notes the resting height at creation; while a banner shows, each frame takes the higher of that
 * and the height that just clears it.
 */
#include "behaviours/layout/clear_of_banner.h"

#include "core/touch_object.h"
#include "services/ads/banner.h"

REGISTER_COMPONENT(ClearOfBanner);

void ClearOfBanner::whenCreated() {
    restY = object().localPosition().y;
}

void ClearOfBanner::place() {
    const float bannerHeight = BANNER::heightInScene();
    // On a screen 1000 units high, a banner of 100 with a reach of 58 gives 100 + 58 - 500 = -342:
    // a control resting at -400 rises to it, one at -300 stays.
    if (bannerHeight > 0)
        object().setLocalY(std::max(restY, bannerHeight + reach - TouchObject::screenSize().y / 2));
}
