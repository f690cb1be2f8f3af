#include "games/common/beckon.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(BeckonUntilMarked);

void BeckonUntilMarked::eachFrame() {
    if (object().find(markName)) {
        object().setLocalScale(restScale);
        return;
    }
    // A swell and back in the first half of each period, then a rest: a beckoning rather than a throb.
    const float phase = std::fmod(now(), period) / period;
    const float rise = phase < 0.5f ? std::sin(phase * 2 * std::numbers::pi_v<float>) : 0.0f;
    object().setLocalScale(restScale * (1 + swell * std::max(rise, 0.0f)));
}
