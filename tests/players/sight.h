#pragma once

// Whether the child can see what it plays with, while a level is played. It looks at the scene as a
// player does and changes nothing.
//
// A thing that the child must see, catch, avoid or reach is a tagged object, a touchable one that
// is no control, or one of the cast (a puppet with a rig); effects are not. It is made of its
// pictures where they are at least a quarter opaque, leaving out its shadow, its glow, pictures as
// wide as the narrowest screen (the place that it stands in), and the things that it carries, which
// are looked at on their own. A text in the level (a bubble's line, a board, a counter) is looked
// at as a thing made of its letters. Points are looked at in the pictures themselves: where a
// picture is transparent, it neither shows nor hides.
//
// A point of a thing is hidden where it lies beyond the screen's edge, or under a picture drawn in
// front of it at least half opaque that is not part of it: a control (also where it takes
// touches), the HUD (the ring, the stars, the bars), one of the cast, a prop, a bubble, another
// thing. Part of a thing are the pictures below it, those of the objects that it hangs below, and
// those of what it rides in: the thing that carries it, and the pictures in its own group that are
// of no other thing (the boat that it sits in). Some pictures lie over a thing as the play goes,
// and do not hide it: one that crosses it at `passingSpeed` or more, as a stone passes behind the
// runner; one of the cast that stands on it, as on a stone in a stream; an effect's puff or burst,
// which shows for a moment what just happened there (but over a text's letters it counts); a
// hint's hand, which shows the gesture on the thing itself; and a `Hideout`, which hides what the
// game is about finding.
//
// A thing is hidden when `quarter` of it or more is; a text when a quarter of one of its letters
// is, for a letter lost spoils the word. One that moves across the screen at `passingSpeed` or more
// is passing the edge rather than standing at it: then the share is taken of the part on the
// screen. A finding is a thing hidden for longer than `blink` of play, without a break. A thing
// that carries `MayPassUnder`, or hangs below one, is left out: the scene says that it crosses the
// sky as a bird does. With `edgeOnly`, only the screen's edge is left out for it, as for a thing
// that is passing. Where the child holds a thing is the child's choice.
//
// Two more findings last longer than a blink too: what the child must tap or catch (a touchable
// thing, or one tagged as something to gather) with a side shorter than `leastSize`; and a text that
// says nothing by itself: only dots or dashes, or a bare number with no picture beside it to say
// what it counts.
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
    static constexpr float quarter = 0.25f;   ///< Of a thing.
    static constexpr float blink = 0.3f;      ///< Seconds.
    static constexpr float passingSpeed = 60; ///< Scene units a second, on the screen.
    /// Scene units: 1 cm on a tablet of 10 inches at 4:3, where the 768 units are 15.2 cm high.
    static constexpr float leastSize = 50;

    explicit SightCheck(std::string scene) : scene(std::move(scene)) {}
    SightCheck(const SightCheck&) = delete;
    ~SightCheck() { report(); }

    /// Call after each frame, with its length.
    void look(float seconds);
    /// Logs what was found so far as errors.
    void report();

private:
    /// A way in which a thing or a text stays unfit to be seen.
    struct Spell {
        float seconds = 0;
        float share = 0; ///< The most of it that was hidden meanwhile; the least size seen.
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
    /// What a spell is of, as the finding names it.
    enum class Flaw { hidden, small, bare };

    void lookAtPlay(const Object& level, float seconds);
    void lookAtCards(float seconds);
    void note(int id, Flaw flaw, std::string what, std::string how, float share, float seconds);
    void endSpells();
    void endSpell(Flaw flaw, const Spell& spell);

    std::string scene;
    int frame = 0;
    std::map<std::pair<int, Flaw>, Spell> spells; ///< By the object's id.
    std::map<int, Vec2> lastCentres;              ///< Of the things, by id, to tell their speed.
    std::map<int, Vec2> lastPlaces;               ///< Of what moves pictures, by id, to tell crossings.
    std::map<std::pair<std::string, Flaw>, Finding> findings;
};
