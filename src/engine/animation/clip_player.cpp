/*
 * Keeps a time, a speed and a wrap mode for each clip and moves them on frame by frame, while a
 * `Rig` puts the resulting poses on the objects. `play` turns the current clip into the playing
 * one. From then on `advanceAll` reaches the player once a frame, and `advance` moves the clip's
 * state, shows the pose and stops a clip that has run out. `clip` and `playing` are held apart, so
 * another clip can be selected and adjusted while the former plays on.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/rig.h"
#include "engine/base/random.h"
#include "engine/base/resets.h"
#include "engine/base/time.h"

REGISTER_COMPONENT(ClipPlayer);

namespace {

/// Seconds by which a sum of frame times may fall short of a clip's length and still reach it.
constexpr double timeSlack = 1e-5;

std::vector<Ref<ClipPlayer>> allPlayers;
const Resets::Entry forgetPlayers(Resets::Stage::engine, [] { allPlayers.clear(); });

// The result is never negative, unlike that of `std::fmod`: -0.5 with a period of 2 gives -0.5 + 2
// = 1.5.
double wrapped(double time, double period) {
    return time - period * std::floor(time / period);
}

} // namespace

ClipPlayer::ClipPlayer() : rig(std::make_unique<Rig>()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::select(Clip chosen) {
    if (chosen && std::ranges::find(clips, chosen) == clips.end())
        clips.push_back(chosen);
    clip = std::move(chosen);
}

Clip ClipPlayer::find(std::string_view name) const {
    for (const Clip& known : clips)
        if (known && known->name() == name)
            return known;
    return nullptr;
}

void ClipPlayer::play() {
    if (!clip || playing == clip)
        return;
    stop();
    playing = clip;
    startedInFrame = Time::frame();
    // At 0 a clip that runs backwards would end with its first step, so it begins at its end.
    if (State& state = stateOf(clip); state.speed * speed < 0 && state.time == 0)
        state.time = clip->length();
    // Until the start the creator may still be putting the object in its rest pose.
    if (hasStarted())
        show(clip);
}

void ClipPlayer::play(Clip chosen) {
    if (!chosen)
        return;
    select(std::move(chosen));
    play();
}

void ClipPlayer::stop() {
    if (playing)
        stateOf(std::exchange(playing, nullptr)).time = 0;
}

float ClipPlayer::time() const {
    return clip ? static_cast<float>(stateOf(clip).time) : 0;
}

void ClipPlayer::setTime(float seconds) {
    if (!clip)
        return;
    stateOf(clip).time = seconds;
    if (!playing || playing == clip)
        show(clip);
}

float ClipPlayer::clipSpeed() const {
    return clip ? stateOf(clip).speed : 0;
}

void ClipPlayer::setClipSpeed(float factor) {
    if (clip)
        stateOf(clip).speed = factor;
}

Wrap ClipPlayer::wrap() const {
    return clip ? stateOf(clip).wrap : Wrap::once;
}

void ClipPlayer::setWrap(Wrap mode) {
    if (clip)
        stateOf(clip).wrap = mode;
}

void ClipPlayer::advanceAll() {
    std::erase_if(allPlayers, [](const Ref<ClipPlayer>& player) { return !player; });
    // By index: a clip that switches an object on runs hooks, which may add players.
    for (std::size_t i = 0; i < allPlayers.size(); ++i)
        if (ClipPlayer* player = allPlayers[i].get(); player && player->isRunning())
            guarded(player->object(), [player] { player->advance(); });
}

void ClipPlayer::whenCreated() {
    allPlayers.emplace_back(this);
    select(clip);
    rig->restLooks();
}

void ClipPlayer::whenEnabled() {
    if (!playOnStart || !clip || playing)
        return;
    // Set before `play`, which starts from the time it finds: a phase of 0.25 in a clip of 4
    // seconds begins at 1.
    stateOf(clip).time = (startPhase < 0 ? Random::real(0, 1) : startPhase) * clip->length();
    play();
}

// `play` shows nothing before the start, so a clip begun earlier gets its first pose here.
void ClipPlayer::whenStarted() {
    if (playing)
        show(playing);
}

void ClipPlayer::whenDisabled() {
    stop();
}

// The original may be in mid-clip, with its pose copied along; the rig made for the copy takes
// that pose off again.
void ClipPlayer::copyStateFrom(const Component& original) {
    *rig = static_cast<const ClipPlayer&>(original).rig->forCopy(original.object(), object());
}

// A new state may move the others in the vector, so don't keep the reference across a call for
// another clip.
ClipPlayer::State& ClipPlayer::stateOf(const Clip& wanted) const {
    const auto known = std::ranges::find(states, wanted, &State::clip);
    return known != states.end() ? *known : states.emplace_back(State{wanted, wanted->wrap()});
}

void ClipPlayer::advance() {
    if (object().isHeld())
        return;
    // No time passes in the frame in which the clip was started, so its first pose is seen.
    const float seconds = startedInFrame == Time::frame() ? 0 : deltaTime();
    // Taken before the blend moves on, so that the frame in which it runs out is still posed.
    const bool wasBlending = rig->isBlending();
    if (wasBlending)
        rig->advanceBlend(seconds);

    // A clip can end before its blend does; the blend then goes on towards the last pose.
    if (!playing) {
        if (wasBlending)
            rig->poseAgain();
        return;
    }
    // A copy, since showing a pose may switch objects, and their hooks may stop this player or
    // start another clip. Only the clip that was moved may be stopped below.
    const Clip moving = playing;
    const bool goesOn = stateOf(moving).advance(seconds * speed);
    show(moving);
    if (!goesOn && playing == moving)
        stop();
}

void ClipPlayer::show(const Clip& shown) {
    if (rig->clip() != shown)
        rig->bind(object(), shown, blendTime);
    rig->pose(stateOf(shown).poseTime());
}

bool ClipPlayer::State::advance(float seconds) {
    const double length = clip->length();
    const double step = static_cast<double>(seconds) * speed;
    time += step;
    if (wrap == Wrap::loop || wrap == Wrap::pingPong) {
        // Standing still at the very end must not jump to the beginning.
        if (step != 0)
            time = wrapped(time, wrap == Wrap::loop ? length : 2 * length);
        return true;
    }
    // A step of 0, as at speed 0 or in the first frame, never counts as reaching the end.
    const bool atEnd = step > 0 ? time >= length - timeSlack : step < 0 && time <= timeSlack;
    time = atEnd ? (step > 0 ? length : 0) : std::clamp(time, 0.0, length);
    return !atEnd || wrap == Wrap::clamp;
}

float ClipPlayer::State::poseTime() const {
    const double length = clip->length();
    // A loop that stands exactly at its length shows its last pose here, where wrapping would give
    // the first.
    if (time >= 0 && time <= length)
        return static_cast<float>(time);
    switch (wrap) {
    case Wrap::loop:
        return static_cast<float>(wrapped(time, length));
    case Wrap::pingPong:
        // The time runs over twice the length: in a clip of 2 seconds, 3 gives 2 - |3 - 2| = 1, on
        // the way back.
        return static_cast<float>(length - std::abs(wrapped(time, 2 * length) - length));
    default:
        return time < 0 ? 0 : clip->length();
    }
}
