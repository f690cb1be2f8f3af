/*
 * Steps an atlas sprite through numbered pictures, by time or by taps. `Update_This` asks
 * `stepIsDue` and then calls `switchCader`, which moves the page with `advance`, lets `turnAtEnds`
 * turn, wrap or stop, and shows the page that results. That order matters, because `advance`
 * clears the loop delay that `turnAtEnds` may set.
 */
#include "core/sprites/flip_book.h"

#include "core/sprites/sprite_texture_map_2d.h"

REGISTER_COMPONENT(FlipBook);
REGISTER_COMPONENT(AnimatedSprite);
REGISTER_COMPONENT(AnimatedSpriteCaders);

void FlipBook::whenStarted() {
    onTapMessageOn = false; // Each kind sends it itself, before it starts.
    // The time of the last step begins at the lowest float, so the first step is due at once.
    if (startOnAwake)
        dir = 1;
}

bool FlipBook::stepIsDue(int page, Pages pages) const {
    if (!isPlaying() || switchOnTap)
        return false;
    const bool onTop = page == (pages.top < 0 ? pages.last : pages.top);
    const bool betweenPasses = page == pages.first && isLoopDelay;
    // The wait between passes comes before the top page's delay if the first page is also the top
    // one.
    return now() - lastCaderTime >= (betweenPasses ? loopDelay : onTop ? lastCaderDelay : caderDelay);
}

void FlipBook::advance(int& page, Pages pages) {
    isLoopDelay = false;
    lastCaderTime = now();
    // With `last` below `first` the outer max wins and gives `first`, where std::clamp would be
    // undefined.
    page = std::max(pages.first, std::min(page + dir, pages.last));
}

// With pages 1 to 3 and `frontAndBack`, the pages run 1, 2, 3, 2, 1, and at the last 1 the pass
// ends. With a single page the turn and the end of the pass fall in the same call.
bool FlipBook::turnAtEnds(int& page, Pages pages) {
    if (page == pages.last && frontAndBack)
        dir = -1;
    const bool forwardPassEnded = page == pages.last && !frontAndBack;
    if (forwardPassEnded || (page == pages.first && dir < 0)) {
        if (loop)
            page = pages.first;
        isLoopDelay = loop;
        dir = loop ? std::abs(dir) : 0;
    }
    return forwardPassEnded;
}

std::string FlipBook::pictureName(int number) const {
    return fmt::format("{}{}.png", cadersName, number);
}

void FlipBook::show(int number) {
    if (!spr)
        spr = object().get<SpriteTextureMap2D>();
    if (spr)
        spr->setPictureName(pictureName(number));
}

void AnimatedSprite::whenStarted() {
    FlipBook::whenStarted();
    rewind();
}

void AnimatedSprite::Play() {
    if (isPlaying())
        return;
    dir = 1;
    currCader = firstCader;
}

void AnimatedSprite::Stop() {
    dir = 0;
    rewind();
}

void AnimatedSprite::rewind() {
    currCader = firstCader;
    updateCader();
}

void AnimatedSprite::switchCader() {
    advance(currCader, pages());
    // The flag is taken before `turnAtEnds` sets it anew; the other way round, the message would
    // go out in the step that ends the pass.
    if (std::exchange(goLoop, false))
        SendMessage(onLoopMessage);
    goLoop = turnAtEnds(currCader, pages());
    updateCader();
}

void AnimatedSprite::CatchMessage(const std::string& message) {
    if (message.empty())
        return;
    // The checks do not exclude each other: a message named for several acts does each, in the
    // order start, reset, stop.
    if (message == startMessage || std::ranges::count(messagesToStart, message))
        activateOnTap();
    if (message == messageToReset)
        rewind();
    if (message == messageToStop || std::ranges::count(messagesToStop, message))
        Stop();
}

void AnimatedSprite::onTapAction() {
    SendMessage(onTapMessage);
    Play();
    // The tap that starts the book also steps it, so with pages 1 to 3 it shows picture 2.
    if (switchOnTap)
        switchCader();
}

void AnimatedSprite::Update_This() {
    if (stepIsDue(currCader, pages()))
        switchCader();
}

void AnimatedSpriteCaders::whenStarted() {
    FlipBook::whenStarted();
    currIndex = 0;
}

void AnimatedSpriteCaders::Play() {
    Log::debug("play --- {}", object().name());
    if (isPlaying())
        return;
    dir = 1;
    currIndex = 0;
}

void AnimatedSpriteCaders::switchCader() {
    // Without pictures the index below would point outside the list.
    if (caders.empty())
        return;
    advance(currIndex, pages());
    turnAtEnds(currIndex, pages());
    Log::debug("{} pic={}", currIndex, pictureName(caders[currIndex]));
    show(caders[currIndex]);
}

void AnimatedSpriteCaders::CatchMessage(const std::string& message) {
    if (!message.empty() && message == startMessage)
        activateOnTap();
}

void AnimatedSpriteCaders::onTapAction() {
    // Must come before `Play`, which sets `dir` and so makes the book count as playing.
    if (!isPlaying())
        SendMessage(onTapMessage);
    Play();
    if (switchOnTap)
        switchCader();
}

void AnimatedSpriteCaders::Update_This() {
    if (stepIsDue(currIndex, pages()))
        switchCader();
}
