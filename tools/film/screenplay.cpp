/*
 * Turns a list of cues into timed actions on a scene. Start times are worked out from the whole
 * list; cues due at the start are performed at once, the others through timers. A cue directs its
 * actor, then starts its sounds, then moves the camera, and its changes run on through tweens,
 * tasks and clip players. Cues share the current music and the time the last speech ends, which
 * the per-frame step uses to lower the music under speech.
 */
#include "screenplay.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"

REGISTER_COMPONENT(Screenplay);

namespace {

constexpr float usualChangeSeconds = 1;
constexpr float closingPause = 1;
constexpr float musicUnderSpeech = 0.5f;
constexpr float musicFadeSpeed = 2; // Volume a second.
constexpr float fullViewHalfHeight = 384;

float changeSeconds(const Cue& cue) {
    return cue.seconds.value_or(usualChangeSeconds);
}

Ease easeOf(const Cue& cue) {
    return cue.ease.value_or(Ease::easeInOutSine);
}

Tween& paced(Tween& change, const Cue& cue) {
    return change.seconds(changeSeconds(cue)).ease(easeOf(cue)).local();
}

bool needsActor(const Cue& cue) {
    return cue.show || cue.face || cue.picture || cue.play || cue.then || cue.moveTo || cue.scaleTo ||
           cue.turnTo || cue.fadeTo;
}

void turnToFace(Object& actor, Facing side) {
    Vec3 scale = actor.localScale();
    scale.x = std::copysign(scale.x, side == Facing::right ? 1.0f : -1.0f);
    actor.setLocalScale(scale);
}

void showPicture(Object& actor, const std::string& picture) {
    if (PictureHolder* holder = PictureHolder::of(actor))
        holder->showPicture(picture);
    else
        Log::error("{} has no picture to change", actor.path());
}

void startChanges(Object& actor, const Cue& cue) {
    if (cue.moveTo)
        paced(tween(actor).moveTo({*cue.moveTo, actor.localPosition().z}), cue);
    // Keeps the sign of x, which holds the facing: an actor at x scale -1 sent to 2 ends at -2 by
    // 2. `direct` turns the actor first, so a new facing counts here.
    if (const auto size = cue.scaleTo)
        paced(tween(actor).scaleTo({std::copysign(*size, actor.localScale().x), *size, 1}), cue);
    if (cue.turnTo)
        paced(tween(actor).rotateTo(*cue.turnTo), cue);
    if (cue.fadeTo)
        paced(tween(actor).fadeTo(*cue.fadeTo), cue);
}

} // namespace

// The first rule that applies decides. With `seconds` 2 and a speech of 3.5 s the longer wins,
// 3.5; a looping clip, `sound` and `music` add nothing.
float Cue::length() const {
    if (seconds)
        return say ? std::max(*seconds, say->length()) : *seconds;
    if (say)
        return say->length();
    if (moveTo || scaleTo || turnTo || fadeTo || cameraTo || zoom)
        return usualChangeSeconds;
    return play && play->wrap() != Wrap::loop ? play->length() : 0;
}

// `at` is absolute, `wait` counts from the latest end of all earlier cues, and a cue with neither
// begins with the one before it. A cue at 2 lasting 3 s, one with `wait` 0.5 and one with neither
// begin at 2, 5.5 and 5.5.
std::vector<float> Screenplay::timetable() const {
    std::vector<float> times;
    float begins = 0, allDone = 0;
    for (const Cue& cue : cues) {
        begins = cue.at ? *cue.at : cue.wait ? allDone + *cue.wait : begins;
        allDone = std::max(allDone, begins + cue.length());
        times.push_back(begins);
    }
    return times;
}

float Screenplay::length() const {
    const std::vector<float> times = timetable();
    float allDone = 0;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        // The first `end` in list order stops the film as that cue begins, without the closing
        // pause.
        if (cues[i].end)
            return times[i];
        allDone = std::max(allDone, times[i] + cues[i].length());
    }
    return allDone + closingPause;
}

void Screenplay::whenStarted() {
    const std::vector<float> times = timetable();
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (needsActor(cues[i]) && !cues[i].who)
            Log::error("Cue {} does not say who is to act", i + 1);
        if (times[i] <= 0)
            perform(cues[i]);
        else
            after(times[i], [this, i] { perform(cues[i]); });
    }
}

void Screenplay::eachFrame() {
    if (!music)
        return;
    const float wanted = now() < speechEnds ? musicUnderSpeech : 1;
    // At 25 frames a second a step is 0.08, so the drop from 1 to 0.5 takes seven frames.
    const float step = musicFadeSpeed * deltaTime();
    music->volume += std::clamp(wanted - music->volume, -step, step);
}

void Screenplay::perform(const Cue& cue) {
    if (cue.who)
        direct(*cue.who, cue);
    playSounds(cue);
    moveCamera(cue);
}

void Screenplay::direct(Object& actor, const Cue& cue) {
    if (cue.show)
        actor.setActive(*cue.show);
    if (cue.face)
        turnToFace(actor, *cue.face);
    if (cue.picture)
        showPicture(actor, *cue.picture);
    if (cue.play)
        actor.getOrAdd<ClipPlayer>()->play(cue.play);
    startChanges(actor, cue);
    // The clip is noted after `play` is called, and the follow-up waits for the cue's whole
    // length, speech included.
    if (cue.then) {
        const Ref<ClipPlayer> player = actor.getOrAdd<ClipPlayer>();
        after(cue.length(), [player, shown = player->clip, next = cue.then] {
            if (player->clip == shown) // Unless a later cue has given it something else to do.
                player->play(next);
        });
    }
}

void Screenplay::playSounds(const Cue& cue) {
    if (cue.sound)
        startSound(cue.sound);
    if (cue.say) {
        startSound(cue.say);
        speechEnds = std::max(speechEnds, now() + cue.say->length());
    }
    if (cue.music) {
        // Old music gets its fade before the handle is replaced; from then on `eachFrame` steers
        // only the new source.
        if (music)
            tween(music->object()).volumeTo(0).seconds(1 / musicFadeSpeed).ease(Ease::linear);
        music = startSound(cue.music);
        music->loop = true;
    }
}

Ref<SoundSource> Screenplay::startSound(const Sound& clip) {
    const Ref<SoundSource> source = Object::create(clip->name(), object())->add<SoundSource>();
    source->clip = clip;
    source->play();
    return source;
}

void Screenplay::moveCamera(const Cue& cue) {
    Object& camera = Camera::current()->object();
    if (cue.cameraTo)
        paced(tween(camera).moveTo({*cue.cameraTo, camera.localPosition().z}), cue);
    if (cue.zoom)
        startTask(zoomCamera(cue));
}

// Takes the cue by value so that the coroutine keeps its own copy across frames. Zoom 2 gives a
// half height of 384 / 2 = 192.
Task Screenplay::zoomCamera(Cue cue) {
    const Ref<Camera> camera = Camera::current();
    const float from = camera->orthographicSize, to = fullViewHalfHeight / *cue.zoom;
    for (const float began = now(); now() - began < changeSeconds(cue); co_await Wait::nextFrame())
        camera->orthographicSize = mix(from, to, eased(easeOf(cue), (now() - began) / changeSeconds(cue)));
    // The loop's last pass falls short of the full time, so the exact size is set here; with zero
    // seconds this is the whole change.
    camera->orthographicSize = to;
}
