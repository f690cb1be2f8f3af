#pragma once

// Whether the child can see what it plays with, while a level is played. It looks at the scene as a
// player does and changes nothing.
//
// A thing that the child must see, catch, avoid or reach is a tagged object, a touchable one that
// is no control, or one of the cast (a puppet with a rig); effects are not. Its box is that of its
// pictures at least half opaque, leaving out its shadow, its glow, pictures as wide as the narrowest screen
// (the place that it stands in), and the things that it carries, which are boxed on their own.
//
// A thing is hidden where it lies under a control or the HUD (the ring, the stars, the bars), or
// beyond the screen's edge. It is mostly hidden when more than half of its box is. One that moves
// across the screen at `passingSpeed` or more is passing the edge rather than standing at it: then
// only the controls and the HUD count, out of the part that is on the screen. A finding is a thing
// mostly hidden for longer than `blink` of play, without a break. A thing that carries
// `MayPassUnder`, or hangs below one, is left out: the scene says that it may pass under. With
// `edgeOnly`, only the screen's edge is left out for it, as for a thing that is passing.
//
// On a card, a finding is a text with an effect's piece (a scrap of confetti, a sparkle) over its
// letters, in front of the card, for longer than a blink. A piece counts by the middle half of its
// box, where it is solid.

#include "engine/scene/object.h"

#include <map>
#include <string>

/// Watches one level from its intro card to its result, and logs each finding once when that ends.
class SightCheck {
public:
    static constexpr float mostly = 0.5f;     ///< Of a thing's box.
    static constexpr float blink = 0.3f;      ///< Seconds.
    static constexpr float passingSpeed = 60; ///< Scene units a second, on the screen.

    explicit SightCheck(std::string scene) : scene(std::move(scene)) {}
    SightCheck(const SightCheck&) = delete;
    ~SightCheck() { report(); }

    /// Call after each frame, with its length.
    void look(float seconds);
    /// Logs what was found so far as errors.
    void report();

private:
    /// A thing or a text, while it stays hidden.
    struct Spell {
        float seconds = 0;
        float share = 0; ///< The most of it that was hidden meanwhile.
        std::string what;
        std::string how; ///< Such as "hidden by button-up".
        int frame = 0;   ///< The last in which it was hidden.
    };
    struct Finding {
        float longest = 0;
        float share = 0;
        std::string how;
        int times = 0;
    };

    void lookAtPlay(const Object& level, float seconds);
    void lookAtCards(float seconds);
    void note(int id, std::string what, std::string how, float share, float seconds);
    void endSpells();
    void endSpell(const Spell& spell);

    std::string scene;
    int frame = 0;
    std::map<int, Spell> spells;     ///< By the object's id.
    std::map<int, Vec2> lastCentres; ///< Of the things, by id, to tell their speed.
    std::map<std::string, Finding> findings;
};
