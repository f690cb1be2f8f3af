#pragma once

#include "engine/input/key.h"
#include "engine/scene/object.h"

#include <functional>
#include <optional>
#include <string_view>

/// A place to touch: a point of the scene, or an object wherever it is at that moment.
class Target {
public:
    Target(Vec2 point) : point(point) {}
    Target(Vec3 point) : point(point) {}
    Target(float x, float y) : point(x, y) {}
    /// The middle of its collider, failing that of its picture, failing that its origin.
    Target(Ref<Object> object);
    /// The first active object of that name.
    Target(const char* name);

    /// Where the object is, or was when it was last asked for.
    Vec2 where() const;

private:
    Ref<Object> object;
    mutable Vec2 point;
};

/// Exact input, and the frames that pass meanwhile. Points are in the scene.
class Hand {
public:
    float frameSeconds = 1.0f / 60;
    std::function<void()> beforeFrame, afterFrame; ///< For whoever watches the run.

    void frame();
    void wait(float seconds);
    /// False when `seconds` ran out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 30);

    // These show in the next frame.
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void lift(int finger = 0);
    /// Where a finger is down.
    std::optional<Vec2> finger(int finger = 0) const { return fingers.at(finger); }

    // These return when the game has seen them.
    void tap(const Target& target);
    void key(Key key);

    /// Waits for the card of that name to slide in, and returns it. Throws when none comes.
    Ref<Object> awaitCard(std::string_view name);
    /// Taps a button of the card, and waits until the card has gone.
    void choose(std::string_view card, std::string_view button);

private:
    std::array<std::optional<Vec2>, 4> fingers;
};

/// Screen pixels for a point of the scene, kept on the screen.
Vec2 toScreen(Vec2 point);
