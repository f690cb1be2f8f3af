#include "engine/platform/screen.h"

#include "engine/platform/platform.h"

int Screen::width() {
    return Platform::current().screen.width;
}

int Screen::height() {
    return Platform::current().screen.height;
}

Vec2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

float Screen::density() {
    // Many displays report none, and a density of 0 would turn every tap into a slide.
    constexpr float tabletHeightInches = 5.8f;
    const float reported = Platform::current().screen.density;
    return reported > 0 ? reported : size().y / tabletHeightInches;
}

Orientation Screen::orientation() {
    return Platform::current().screen.orientation;
}

void Screen::keepAwake(bool on) {
    Platform::current().keepAwake(on);
}
