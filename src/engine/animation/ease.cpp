/*
 * Turns a share of time into a share of the way. Only the "in" form of each family is written out;
 * `eased` finds family and form from the value's place in `Ease` and mirrors the curve for the
 * other two forms. The orders of `Ease`, `families` and `Form` must therefore agree.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

template <int exponent>
float power(float t) {
    return std::pow(t, static_cast<float>(exponent));
}

// At 0 this gives 2^-10, not 0; `eased` answers for both ends itself.
float expo(float t) {
    return std::exp2(10 * (t - 1));
}

float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float back(float t) {
    constexpr float pull = 1.70158f; // Overshoots by a tenth of the way.
    return t * t * ((pull + 1) * t - pull);
}

float elastic(float t) {
    constexpr float period = 0.3f;
    return expo(t) * std::cos(2 * pi * (t - 1) / period);
}

/// Arcs of one parabola, each half as long as the next; the last one ends at its crest.
float bounce(float t) {
    const float fromEnd = (1 - t) * 2.75f;
    const auto arc = [fromEnd](float crest, float halfWidth) {
        return halfWidth * halfWidth - (fromEnd - crest) * (fromEnd - crest);
    };
    return std::fmax(std::fmax(arc(0, 1), arc(1.5f, 0.5f)),
                     std::fmax(arc(2.25f, 0.25f), arc(2.625f, 0.125f)));
}

/// The "in" form of each family, in the order of `Ease`.
constexpr std::array families{sine, power<2>, power<3>, power<4>, power<5>,
                              expo, circ,     back,     elastic,  bounce};

enum class Form { in, out, inOut, count };
constexpr int forms = static_cast<int>(Form::count);
// Compares only the count, 10 families of 3 forms against the last value, 30, and not the order.
static_assert(static_cast<int>(Ease::easeInOutBounce) == families.size() * forms);

} // namespace

float eased(Ease ease, float timeShare) {
    if (timeShare <= 0)
        return 0;
    if (timeShare >= 1)
        return 1;
    if (ease == Ease::linear)
        return timeShare;

    // `linear` takes the value 0. `easeOutQuad` is 5, so its index 4 gives family 4 / 3 = 1 and
    // form 4 % 3 = 1.
    const int index = static_cast<int>(ease) - 1;
    const auto curve = families[index / forms];
    switch (static_cast<Form>(index % forms)) {
    case Form::in:
        return curve(timeShare);
    case Form::out:
        return 1 - curve(1 - timeShare);
    default:
        return timeShare < 0.5f ? curve(2 * timeShare) / 2 : 1 - curve(2 - 2 * timeShare) / 2;
    }
}
