/*
 * Holds two ways to show slides one at a time. The numbered sequence counts time in dTime, moves
 * slideNum by dir in step(), and leaves it to the derived classes to make the object for a name.
 * The slide show walks a list of templates instead, and its taps, messages and frame updates all
 * go through activate(), which refuses to move on while an animation runs.
 */
#include "behaviours/effects/slides.h"

#include "behaviours/message_match.h"
#include "core/content_faults.h"
#include "core/sprites/flip_book.h"
#include "core/sprites/resource_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"

REGISTER_COMPONENT(SlideSequence);
REGISTER_COMPONENT(ObjectSlider);
REGISTER_COMPONENT(ObjectSliderSprite);
REGISTER_COMPONENT(ObjectSlideShow);

void SlideSequence::CatchMessage(const std::string& message) {
    if (!matches(message, startMessage))
        return;
    startPlay();
    playAudio();
    if (onTapMessage != startMessage) // It would start itself without end.
        SendMessage(onTapMessage);
}

void SlideSequence::whenStarted() {
    // The placeholder goes first, because showSlide adds a child of its own.
    Delete(object().child(0));
    if (randomStartSlide)
        slideNum = Random::integer(1, slideCount + 1);
    showSlide();
}

// With switchOnTap a tap makes one step and halts the timed play. Otherwise it toggles a looping
// sequence, and starts one that does not loop only if it is standing still.
void SlideSequence::onTapAction() {
    if (switchOnTap) {
        step();
        isPlay = false;
    } else if (loop) {
        isPlay = !isPlay;
    } else if (!isPlay) {
        startPlay();
    }
}

void SlideSequence::Update_This() {
    if (!isPlay && autoPlay) {
        // The wait is counted in dTime and not cleared when play begins, so it also counts toward
        // slide 1's delay: with several slides, autoPlayDelay 3 and slideDelay 0.5, slide 2
        // follows in the same frame.
        dTime += deltaTime();
        if (dTime >= autoPlayDelay) {
            isPlay = true;
            slideNum = dir = 1;
        }
    }
    if (!isPlay)
        return;
    dTime += deltaTime();
    if (dTime >= (slideNum == slideCount ? slideLastDelay : slideDelay)) {
        step();
        dTime = 0;
    }
}

void SlideSequence::startPlay() {
    dir = 1;
    isPlay = true;
    dTime = 0;
    if (slide && !randomStartSlide)
        slideNum = 1;
}

// With slideCount 3 the numbers run 1, 2, 3, 2, 1 if frontAndBack is set, and 1, 2, 3, 1 if not.
// Arriving at 1 ends a round, so that is where a sequence without loop stops. The lower bound of 1
// keeps a single slide from stepping to 0.
void SlideSequence::step() {
    if (slideNum >= slideCount)
        dir = -1;
    slideNum = dir < 0 && !frontAndBack ? 1 : std::max(slideNum + dir, 1);
    if (slideNum == 1) {
        dir = 1;
        isPlay = isPlay && loop;
    }
    showSlide();
}

// A missing slide leaves the handle empty while the numbering goes on, so the next step tries the
// next name.
void SlideSequence::showSlide() {
    Delete(slide);
    slide = makeSlide(slideName + std::to_string(slideNum));
    if (slide)
        slide->setParent(object());
}

Ref<Object> ObjectSlider::makeSlide(const std::string& name) const {
    return Templates::createAt(name, object().position(), object().rotation());
}

Ref<Object> ObjectSliderSprite::makeSlide(const std::string& name) const {
    if (!ResourceManager::hasPicture(mat, name))
        return nullptr;
    const Ref<Object> picture = ResourceManager::createSprite(mat, name, name);
    picture->setPosition(object().position());
    picture->setRotation(object().rotation());
    return picture;
}

void ObjectSliderSprite::whenStarted() {
    if (const Ref<Object> placeholder = object().child(0))
        if (const Ref<MeshRenderer> renderer = placeholder->get<MeshRenderer>())
            mat = renderer->material;
    // Comes last, since the base class deletes the placeholder that holds the material and at once
    // makes the first slide from it.
    SlideSequence::whenStarted();
}

void ObjectSlideShow::CatchMessage(const std::string& message) {
    if (matches(message, startMessage))
        onTapAction();
}

void ObjectSlideShow::whenStarted() {
    Delete(object().child(0));
    if (!slideNames.empty())
        showSlide(object());
}

void ObjectSlideShow::onTapAction() {
    Log::info("onTapAction: {}{}", hasAnimation() ? "True" : "False", isBusy() ? "True" : "False");
    activate();
}

void ObjectSlideShow::Update_This() {
    // Without loop the show rests on slide 0 until a tap, then carries on by itself from slide 1.
    // Without autoPlay it stops on the last slide, though a tap there still wraps round to the
    // first. Writing slideNum + 1 avoids subtracting from an unsigned size of 0 when the list is
    // empty.
    const bool go = (playOnAwake && firstPlay) || (playStarted && (loop || slideNum > 0));
    if (go && (autoPlay || slideNum + 1 < slideNames.size()))
        activate();
}

// May be called every frame: a call that comes too soon or during an animation only leaves
// playStarted set.
void ObjectSlideShow::activate() {
    playStarted = true;
    if (now() - lastTime < slideDelay || isBusy() || slideNames.empty())
        return;
    Log::debug("activate");
    lastTime = now();
    // The first activation plays slide 0 where it stands if it has an animation. If it has none
    // there is nothing to play, so the show steps to slide 1 at once.
    if (!firstPlay || !hasAnimation()) {
        slideNum = (slideNum + 1) % slideNames.size();
        showSlide(object().parent());
    }
    playSlide();
}

void ObjectSlideShow::showSlide(Ref<Object> parent) {
    Delete(slide);
    slide = Templates::createAt(slideNames[slideNum], object().position(), object().rotation());
    if (slide)
        slide->setParent(parent);
    else
        reportOnce(fmt::format("{}: there is no template '{}'", object().path(), slideNames[slideNum]));
}

void ObjectSlideShow::playSlide() {
    // Cleared even when the slide is missing, so that the next activation steps on.
    firstPlay = false;
    if (!slide)
        return;
    if (const Ref<ClipPlayer> anime = slide->get<ClipPlayer>())
        anime->play();
    else if (const Ref<AnimatedSprite> frames = slide->get<AnimatedSprite>())
        frames->Play();
}

bool ObjectSlideShow::hasAnimation() const {
    return slide && (slide->get<ClipPlayer>() || slide->get<AnimatedSprite>());
}

// A missing or still slide is never busy, so only slideDelay holds it.
bool ObjectSlideShow::isBusy() const {
    if (!slide)
        return false;
    const Ref<ClipPlayer> anime = slide->get<ClipPlayer>();
    const Ref<AnimatedSprite> frames = slide->get<AnimatedSprite>();
    return (anime && anime->isPlaying()) || (frames && frames->isPlaying());
}
