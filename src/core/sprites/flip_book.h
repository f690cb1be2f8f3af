#pragma once

#include "core/touch_object.h"

#include <limits>

class SpriteTextureMap2D;

/// Animates the object's atlas sprite by showing numbered pictures in turn. A tap starts it.
class FlipBook : public TouchObject {
public:
    std::string startMessage; ///< Acts as a tap.
    bool startOnAwake = false;
    std::string cadersName = "none"; ///< Picture n is named this + n + ".png".
    float caderDelay = 0.1f;         ///< Seconds on each picture.
    float lastCaderDelay = 0.1f;     ///< Seconds on the top picture.
    float loopDelay = 0;             ///< Seconds on the first picture before another pass.
    bool frontAndBack = true;        ///< Runs back again from the last picture.
    bool loop = false;               ///< Forward only, a loop shows the first picture in place of the last.
    bool switchOnTap = false;        ///< Taps step it, and time does not.
    COMPONENT(FlipBook, TouchObject, startMessage, startOnAwake, cadersName, caderDelay, lastCaderDelay,
              loopDelay, frontAndBack, loop, switchOnTap)

    bool isPlaying() const { return dir != 0; }
    /// Takes one step.
    virtual void switchCader() = 0;

protected:
    struct Pages {
        int first, last;
        int top; ///< The one that lasts `lastCaderDelay`; below 0 the last.
    };

    void whenStarted() override;

    bool stepIsDue(int page, Pages pages) const;
    void advance(int& page, Pages pages);
    /// Turns, wraps or stops at either end. True when a forward-only pass has ended.
    bool turnAtEnds(int& page, Pages pages);
    std::string pictureName(int number) const;
    void show(int number);

    int dir = 0; ///< 1 forward, -1 backward, 0 stopped.

private:
    Ref<SpriteTextureMap2D> spr;
    float lastCaderTime = std::numeric_limits<float>::lowest();
    bool isLoopDelay = false;
};

/// A flip book of the pictures from `firstCader` to `lastCader`.
class AnimatedSprite : public FlipBook {
public:
    int firstCader = 1;
    int lastCader = 2;
    int topCader = -1;
    std::vector<std::string> messagesToStart;
    std::string messageToReset; ///< Goes back to the first picture, and runs on.
    std::string messageToStop;
    std::vector<std::string> messagesToStop;
    std::string onLoopMessage; ///< Sent at the first step after a forward-only pass.
    COMPONENT(AnimatedSprite, FlipBook, firstCader, lastCader, topCader, messagesToStart, messageToReset,
              messageToStop, messagesToStop, onLoopMessage, Play, Stop)

    void Play();
    /// On the first picture.
    void Stop();
    void switchCader() override;
    void updateCader() { show(currCader); }
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    Pages pages() const { return {firstCader, lastCader, topCader}; }
    void rewind();

    int currCader = -1;
    bool goLoop = false; ///< `onLoopMessage` is due.
};

/// A flip book of a list of pictures. The sprite keeps its own picture until the first step.
class AnimatedSpriteCaders : public FlipBook {
public:
    std::vector<int> caders{1, 2, 1};
    int topIndex = -1;
    COMPONENT(AnimatedSpriteCaders, FlipBook, caders, topIndex, Play)

    void Play();
    void switchCader() override;
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    Pages pages() const { return {0, static_cast<int>(caders.size()) - 1, topIndex}; }

    int currIndex = -1;
};
