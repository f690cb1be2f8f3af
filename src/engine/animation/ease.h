#pragma once

#include <boost/describe/enum.hpp>

/// The standard easing curves. "In" starts gently, "out" ends gently; back and elastic overshoot.
enum class Ease {
    linear,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, linear, easeInSine, easeOutSine, easeInOutSine, easeInQuad, easeOutQuad,
                    easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart, easeOutQuart,
                    easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInExpo, easeOutExpo,
                    easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, easeInBack, easeOutBack,
                    easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, easeInBounce,
                    easeOutBounce, easeInOutBounce)

/// The share of the way covered after a share of the time: exactly 0 up to 0, exactly 1 from 1 on.
float eased(Ease ease, float timeShare);
