/*
 * Lays out, paints and reads the controls over a film. The rectangles are computed from the
 * screen's current size whenever they are asked for, so `read` and `draw` agree on them even after
 * the size changes. Between frames, `read` remembers only whether a drag is going on.
 */
#include "engine/video/film_controls.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

#include <initializer_list>

namespace {

// Shares of the screen's height. The controls keep clear of the edges, where hands rest.
constexpr float buttonSide = 0.14f;
constexpr float margin = 0.04f;
constexpr float barThickness = 0.018f;
constexpr float knobSide = 0.065f;

constexpr Color leafGreen{0.3f, 0.62f, 0.24f};
constexpr Color darkGreen{0.18f, 0.42f, 0.16f};

// On a screen 1080 high, a share of 0.14 is 151.2 pixels, whatever the width.
float pixels(float shareOfHeight) {
    return shareOfHeight * Screen::size().y;
}

/// A line with round ends, on an icon that spans -1 to 1.
struct Stroke {
    Vec2 from, to;

    float distanceTo(Vec2 point) const {
        // The point is projected onto the line and the share clamped to its ends, which rounds
        // them. `from` and `to` must differ, or this divides by zero.
        const Vec2 along = to - from;
        return glm::distance(point,
                             from + along * clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
    }
};

/// A round green button with a white sign.
Asset<Texture> paintIcon(std::initializer_list<Stroke> strokes) {
    constexpr int side = 192;
    // Gives 1 inside the radius and 0 outside, with a ramp one pixel wide that smooths the edge.
    // The icon spans 2 units over 192 pixels, so a point 1/192 inside gets 0.5.
    const auto within = [](float radius, float distance) { return clamp01((radius - distance) * side / 2); };
    const auto rgb = [](Color color) { return Vec3(color.r, color.g, color.b); };
    const auto byte = [](float share) { return static_cast<std::uint8_t>(roundHalfEven(share * 255)); };
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples the pixel's middle: column 0 lies at 0.5 * 2 / 192 - 1, about -0.995.
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f;
            const Vec3 litFromAbove = glm::mix(rgb(leafGreen), Vec3(1), 0.15f * (1 - point.y));
            // The light disc ends at 0.88 and the dark rim at 0.98, where the alpha below fades
            // out.
            Vec3 color = glm::mix(rgb(darkGreen), litFromAbove, within(0.88f, glm::length(point)));
            for (const Stroke& stroke : strokes)
                color = glm::mix(color, Vec3(1), within(0.13f, stroke.distanceTo(point)));
            image.at(x, y) = {byte(color.x), byte(color.y), byte(color.z),
                              byte(within(0.98f, glm::length(point)))};
        }
    }
    return Texture::fromImage(std::move(image));
}

// A finger that has just come down takes precedence over the mouse.
std::optional<Vec2> freshPress() {
    for (const Finger& finger : Input::fingers())
        if (finger.phase == Finger::Phase::began)
            return finger.position;
    return Input::mouseWentDown() ? std::optional(Input::mousePosition()) : std::nullopt;
}

Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

} // namespace

Rect FilmControls::pauseButton() {
    return {pixels(margin), pixels(margin), pixels(buttonSide), pixels(buttonSide)};
}

// The pause button mirrored through the middle of the screen, so it sits in the opposite corner.
// At 1920 by 1080 the centres are (118.8, 118.8) and (1801.2, 961.2).
Rect FilmControls::leaveButton() {
    return around(Screen::size() - pauseButton().centre(), pauseButton().size());
}

// At 1920 by 1080 it starts at 259.2 and is 1574.4 wide. The width is at least 1, because `read`
// divides by it. It is as high as a button, so it can be hit well beside the thin line that `draw`
// shows.
Rect FilmControls::bar() {
    const float left = pixels(buttonSide + 2.5f * margin);
    return {left, pixels(margin), std::max(Screen::size().x - left - pixels(2 * margin), 1.0f),
            pixels(buttonSide)};
}

// Later instances copy the handles of the painted icons. `painted` itself is never read, so each
// copy starts without a drag. The icon without strokes is the plain knob.
FilmControls::FilmControls() {
    // Painting takes milliseconds, so it is done for the first film only.
    static const FilmControls painted(
        paintIcon({{{-0.22f, -0.32f}, {-0.22f, 0.32f}}, {{0.22f, -0.32f}, {0.22f, 0.32f}}}),
        paintIcon({{{-0.18f, -0.32f}, {-0.18f, 0.32f}},
                   {{-0.18f, -0.32f}, {0.36f, 0}},
                   {{-0.18f, 0.32f}, {0.36f, 0}},
                   {{-0.18f, 0}, {0.36f, 0}}}),
        paintIcon({{{-0.3f, -0.3f}, {0.3f, 0.3f}}, {{-0.3f, 0.3f}, {0.3f, -0.3f}}}), paintIcon({}));
    *this = painted;
}

FilmControls::FilmControls(Asset<Texture> pause, Asset<Texture> play, Asset<Texture> leave,
                           Asset<Texture> knob)
    : pauseIcon(std::move(pause)), playIcon(std::move(play)), leaveIcon(std::move(leave)),
      knob(std::move(knob)) {}

FilmControls::Wish FilmControls::read() {
    Wish wish{.leave = Input::keyWentDown(Key::back), .goTo = {}};
    if (const auto press = freshPress()) {
        wish.leave |= leaveButton().contains(*press);
        wish.togglePause = pauseButton().contains(*press);
        // Only a press on the bar starts a drag, which then lasts until release even when the
        // pointer strays from the bar. A fresh press elsewhere ends it.
        dragging = bar().contains(*press);
    }
    dragging &= Input::mouseHeld() || !Input::fingers().empty();
    // With the bar above, a pointer at x = 1046.4 gives (1046.4 - 259.2) / 1574.4 = 0.5. Beyond
    // the ends it stays 0 or 1.
    if (dragging)
        wish.goTo = clamp01((Input::pointerPosition().x - bar().x) / bar().width);
    return wish;
}

void FilmControls::draw(DrawList& list, bool paused, float shareShown) const {
    const Rect track = around(bar().centre(), {bar().width, pixels(barThickness)});
    const Rect shown{track.x, track.y, track.width * clamp01(shareShown), track.height};
    list.addRect(track, {.color = {1, 1, 1, 0.7f}});
    list.addRect(shown, {.color = darkGreen});
    list.addRect(around({shown.x + shown.width, shown.centre().y}, Vec2(pixels(knobSide))), {knob.get()});
    // The icon shows what a press will do: the play sign while the film is paused.
    list.addRect(pauseButton(), {(paused ? playIcon : pauseIcon).get()});
    list.addRect(leaveButton(), {leaveIcon.get()});
}
