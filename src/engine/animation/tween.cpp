/*
 * Changes positions, rotations, scales, colours and sound settings over time. A starter method
 * packs its goal into a `Begin` for `TweenStarter::start`, which ends the older tween of the same
 * object and channel and adds the new one to the shared `allTweens`. Each frame `Tweens::advance`
 * lets the running tweens write their values, then calls the completions of those that have
 * arrived, and last erases those that are over. The first write goes through `begin`, which reads
 * the starting value and returns the `Apply` for all later ones. Stopping and replacing just mark
 * a stage, so the list does not shrink while it is walked.
 */
#include "engine/animation/tween.h"

#include "engine/audio/sound_source.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"

#include <memory>

namespace {

/// Seconds by which a sum of frame times may fall short of a tween's length and still reach it.
constexpr double timeSlack = 1e-5;

/// Oldest first. Those that are over stay until the end of the frame's step.
std::vector<std::unique_ptr<Tween>> allTweens;
const Resets::Entry forgetTweens(Resets::Stage::engine, [] { allTweens.clear(); });

/// Exact at both ends, and for a coordinate that does not change.
Vec3 between(Vec3 from, Vec3 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.z, to.z, share)};
}

Color between(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return clamp01(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// `goalFrom` gives the goal for a starting position.
auto movement(auto goalFrom) {
    // The outer lambda is the tween's `Begin`, the inner one its `Apply`. The goal is worked out
    // once, so later moves by other code do not shift it. The plain reference to the object holds
    // because `mayGoOn` checks the target's handle before each `advance`.
    return [goalFrom](Object& object, bool local) {
        const Vec3 from = local ? object.localPosition() : object.position();
        return [&object, local, from, to = goalFrom(from)](float share) {
            if (local)
                object.setLocalPosition(between(from, to, share));
            else
                object.setPosition(between(from, to, share));
        };
    };
}

/// `paint(renderer, startingColor, share)` is called for each renderer of the tree.
auto recolouring(auto paint) {
    return [paint](Object& object, bool) {
        // The renderers are collected when the tween first moves; one added to the tree later
        // keeps its colour. Each handle is tested again at every step, since a renderer may go
        // before the tween ends.
        std::vector<std::pair<Ref<MeshRenderer>, Color>> starts;
        for (const Ref<MeshRenderer>& renderer : object.getInTree<MeshRenderer>(Search::all))
            starts.emplace_back(renderer, renderer->color());
        return [paint, starts](float share) {
            for (const auto& [renderer, from] : starts)
                if (renderer)
                    paint(*renderer, from, share);
        };
    };
}

// Without a `SoundSource` at the first move the tween writes nothing, yet it still runs its time
// and completes.
auto soundChange(float SoundSource::*setting, float to) {
    return [setting, to](Object& object, bool) {
        const Ref<SoundSource> source = object.get<SoundSource>();
        return [source, setting, to, from = source ? *source.*setting : to](float share) {
            if (source)
                *source.*setting = std::lerp(from, to, share);
        };
    };
}

} // namespace

Tween::Tween(Object& target, Channel channel, Begin begin)
    : target(target), channel(channel), begin(std::move(begin)), madeInFrame(Time::frame()) {}

Tween& Tween::seconds(float length) {
    // Written so that the NaN of "no distance at no speed" counts as no time.
    this->length = length > 0 ? length : 0;
    return *this;
}

Tween& Tween::ease(Ease curve) {
    this->curve = curve;
    return *this;
}

Tween& Tween::delay(float wait) {
    // The wait is a negative start of the clock: `delay(0.5f)` sets `elapsed` to -0.5, and the way
    // begins at 0. `length` does not include it.
    elapsed = -std::max(wait, 0.0f);
    return *this;
}

Tween& Tween::local() {
    inParentSpace = true;
    return *this;
}

Tween& Tween::loop(Loop manner) {
    looping = manner;
    return *this;
}

Tween& Tween::then(Action action) {
    completion = std::move(action);
    return *this;
}

bool Tween::mayGoOn() const {
    // `isOver` comes first because it also tests the handle, which the later conditions
    // dereference.
    return !isOver() && !paused && target->isActiveInTree() && !target->isHeld();
}

void Tween::advance() {
    // The time of the current frame passed before the tween was made, so it does not count. A
    // tween from a completion has missed this frame's first loop and gets its first step in the
    // next one.
    if (madeInFrame != Time::frame())
        elapsed += target->deltaTime();
    if (elapsed < -timeSlack)
        return;
    if (!apply)
        apply = begin(*target, inParentSpace);
    // Decided before `timeShare`, which then gives exactly 1 however far `elapsed` has run past
    // the end. A tween of length 0 arrives at its first step after the delay.
    if (looping == Loop::none && elapsed >= length - timeSlack)
        stage = Stage::arrived;
    apply(eased(curve, timeShare()));
}

float Tween::timeShare() const {
    // The test for 0 also keeps a looping tween of no length from dividing by zero; it stays at
    // its goal.
    if (stage == Stage::arrived || length == 0)
        return 1;
    // With `pingPong` the share goes up and down again: 0.75 laps give 0.75, and 1.25 laps have
    // the remainder -0.75 to the nearest multiple of 2, so again 0.75. With `repeat`, 1.25 laps
    // give 0.25. A tween that does not loop is still below one lap here.
    const double laps = elapsed / length;
    return static_cast<float>(looping == Loop::pingPong ? std::abs(std::remainder(laps, 2))
                                                        : std::fmod(laps, 1));
}

void Tween::complete() {
    // Marked first, so that `reaches` leaves it out for whatever the completion calls. The tween
    // itself stays in the list until the end of the step, and so does the action that is running.
    stage = Stage::over;
    guarded(*target, completion);
}

Tween& TweenStarter::moveTo(Vec3 position) {
    return start(Tween::Channel::position, movement([position](Vec3) { return position; }));
}

Tween& TweenStarter::moveBy(Vec3 offset) {
    // The offset counts from where the object is when the tween first moves, after any delay, not
    // from where it was at this call.
    return start(Tween::Channel::position, movement([offset](Vec3 from) { return from + offset; }));
}

Tween& TweenStarter::scaleTo(Vec3 scale) {
    return start(Tween::Channel::scale, [scale](Object& object, bool) {
        return [&object, from = object.localScale(), scale](float share) {
            object.setLocalScale(between(from, scale, share));
        };
    });
}

Tween& TweenStarter::rotateTo(Quat rotation) {
    return start(Tween::Channel::rotation, [rotation](Object& object, bool local) {
        const Quat from = local ? object.localRotation() : object.rotation();
        return [&object, local, from, rotation](float share) {
            // `slerp` may go to the negated quaternion to take the shorter way, and it rounds.
            // Taking the goal itself at the end makes the landing exact.
            const Quat now = share == 1 ? rotation : glm::slerp(from, rotation, share);
            if (local)
                object.setLocalRotation(now);
            else
                object.setRotation(now);
        };
    });
}

Tween& TweenStarter::rotateBy(Vec3 degrees) {
    // Scales the angles instead of blending two rotations, so whole turns survive: halfway through
    // 720 degrees the object has turned by 360, where a `slerp` would see no difference between
    // start and goal. The product is taken anew from `from` at each step, so rounding does not add
    // up. It works on the local rotation with or without `local()`.
    return start(Tween::Channel::rotation, [degrees](Object& object, bool) {
        return [&object, from = object.localRotation(), degrees](float share) {
            object.setLocalRotation(glm::normalize(from * fromEuler(degrees * share)));
        };
    });
}

Tween& TweenStarter::fadeTo(float alpha) {
    // Writes alpha alone, so other code may change the rest of the colour meanwhile.
    return start(Tween::Channel::color, recolouring([alpha](MeshRenderer& renderer, Color from, float share) {
                     renderer.setAlpha(clamp01(std::lerp(from.a, alpha, share)));
                 }));
}

Tween& TweenStarter::colorTo(Color color) {
    return start(Tween::Channel::color, recolouring([color](MeshRenderer& renderer, Color from, float share) {
                     renderer.setColor(between(from, color, share));
                 }));
}

Tween& TweenStarter::volumeTo(float volume) {
    return start(Tween::Channel::volume, soundChange(&SoundSource::volume, volume));
}

Tween& TweenStarter::pitchTo(float pitch) {
    return start(Tween::Channel::pitch, soundChange(&SoundSource::pitch, pitch));
}

Tween& TweenStarter::start(Tween::Channel channel, Tween::Begin begin) {
    // Marks instead of erasing, because completions get here while `Tweens::advance` walks the
    // list by index. An older tween that has arrived but not yet completed is ended too.
    for (const auto& older : allTweens)
        if (older->channel == channel && older->target.get() == &object)
            older->stage = Tween::Stage::over;
    // The list holds pointers, so the returned reference stays valid when further tweens make the
    // vector grow.
    return *allTweens.emplace_back(new Tween(object, channel, std::move(begin)));
}

void Tweens::stop(Ref<Object> object, Of reach) {
    for (const auto& tween : allTweens)
        if (reaches(*tween, object, reach))
            tween->stage = Tween::Stage::over;
}

void Tweens::pause(Ref<Object> object, Of reach) {
    for (const auto& tween : allTweens)
        if (reaches(*tween, object, reach))
            tween->paused = true;
}

void Tweens::resume(Ref<Object> object, Of reach) {
    for (const auto& tween : allTweens)
        if (reaches(*tween, object, reach))
            tween->paused = false;
}

bool Tweens::isRunning(Ref<Object> object, Of reach) {
    // One that has arrived no longer counts, even if its completion is still to come. A completion
    // can therefore ask whether anything else is still moving.
    return std::ranges::any_of(allTweens, [&](const auto& tween) {
        return tween->stage == Tween::Stage::running && reaches(*tween, object, reach);
    });
}

void Tweens::advance() {
    // No tween may be started while the values are applied: adding to the list could move its
    // storage under this loop.
    for (const auto& tween : allTweens)
        if (tween->stage == Tween::Stage::running && tween->mayGoOn())
            tween->advance();
    // By index, since completions start tweens. They may also stop, replace or hold one that has
    // arrived, which then loses its completion or has to wait with it.
    for (std::size_t i = 0; i < allTweens.size(); ++i)
        if (Tween& tween = *allTweens[i]; tween.stage == Tween::Stage::arrived && tween.mayGoOn())
            tween.complete();
    // Also takes those whose object has gone. One that arrived but is held or paused stays, and
    // completes in a later frame.
    std::erase_if(allTweens, [](const auto& tween) { return tween->isOver(); });
}

bool Tweens::reaches(const Tween& tween, Ref<Object> object, Of reach) {
    if (!object || tween.isOver())
        return false;
    return tween.target == object || (reach == Of::tree && tween.target->isBelow(*object));
}
