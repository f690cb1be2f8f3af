#pragma once

// Changes over time, one to a statement:
//
//     tween(item).moveBy({0, 300, 0}).seconds(0.5f).ease(Ease::linear).then(this, &GameRun::updateSegs);
//
// A tween takes its starting value when it first moves, and lands exactly on its target. It stands
// still while its object is held or inactive, and ends with the object. A new tween replaces the
// one that changes the same thing on that object, whose completion is then never called.

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

#include <functional>

/// The options of the tween that was just started. Not to be kept beyond the frame.
class Tween {
public:
    enum class Loop { none, repeat, pingPong };

    /// 1 unless given. A tween of no length still completes, though never inside this call.
    Tween& seconds(float length);
    /// `easeOutExpo` unless given.
    Tween& ease(Ease curve);
    /// Seconds to wait before it starts to move.
    Tween& delay(float wait);
    /// A move or a `rotateTo` is meant in the parent's space, not in the world's.
    Tween& local();
    /// A looping tween goes on until it is stopped or replaced, and never completes.
    Tween& loop(Loop manner = Loop::repeat);

    /// Called once all tweens of the frame have been applied.
    Tween& then(Action action);
    /// A member function of `owner`, or a lambda that belongs to it.
    template <class Owner, class Function>
    Tween& then(Owner* owner, Function function) {
        return then(Action(owner, std::move(function)));
    }

private:
    friend class TweenStarter;
    friend class Tweens;

    enum class Channel { position, rotation, scale, color, volume, pitch };
    enum class Stage { running, arrived, over };

    /// Writes the value for a share of the way.
    using Apply = std::function<void(float share)>;
    /// Reads the starting value.
    using Begin = std::function<Apply(Object&, bool local)>;

    Tween(Object& target, Channel channel, Begin begin);

    bool isOver() const { return stage == Stage::over || !target; }
    bool mayGoOn() const;
    void advance();
    float timeShare() const;
    void complete();

    Ref<Object> target;
    Channel channel;
    Begin begin;
    Apply apply;
    Action completion;
    Ease curve = Ease::easeOutExpo;
    Loop looping = Loop::none;
    float length = 1;
    double elapsed = 0; ///< Negative during the delay.
    int madeInFrame;
    Stage stage = Stage::running;
    bool inParentSpace = false;
    bool paused = false;
};

/// What can be tweened on an object.
class TweenStarter {
public:
    explicit TweenStarter(Object& object) : object(object) {}

    Tween& moveTo(Vec3 position);
    Tween& moveBy(Vec3 offset);
    /// The local scale.
    Tween& scaleTo(Vec3 scale);
    /// By the shortest way.
    Tween& rotateTo(Quat rotation);
    Tween& rotateTo(float degrees) { return rotateTo(turnAboutZ(degrees)); }
    /// About the object's own axes; any number of turns.
    Tween& rotateBy(Vec3 degrees);
    Tween& rotateBy(float degrees) { return rotateBy({0, 0, degrees}); }

    // The object and all below it, each from its own colour. These two replace each other.
    Tween& fadeTo(float alpha);
    Tween& colorTo(Color color);

    // The object's `SoundSource`.
    Tween& volumeTo(float volume);
    Tween& pitchTo(float pitch);

private:
    Tween& start(Tween::Channel channel, Tween::Begin begin);

    Object& object;
};

inline TweenStarter tween(Object& object) {
    return TweenStarter(object);
}

inline TweenStarter tween(Ref<Object> object) {
    return TweenStarter(*object);
}

/// All the tweens of an object, or of it and everything below it. An empty handle has none.
class Tweens {
public:
    enum class Of { object, tree };

    /// Leaves things where they are, and calls no completion.
    static void stop(Ref<Object> object, Of reach = Of::object);
    /// Does not affect tweens that are started later.
    static void pause(Ref<Object> object, Of reach = Of::object);
    static void resume(Ref<Object> object, Of reach = Of::object);
    /// Whether a tween has yet to arrive; one that waits or is paused counts.
    static bool isRunning(Ref<Object> object, Of reach = Of::object);

    /// The frame's step: applies every value, then runs the completions, oldest first.
    static void advance();

private:
    static bool reaches(const Tween& tween, Ref<Object> object, Of reach);
};
