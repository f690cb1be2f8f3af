#pragma once

#include "core/touch_object.h"

/// What the two fades between a pair of alphas have in common.
class Fade : public TouchObject {
public:
    bool startOnAwake = false;
    bool loop = false;
    float fadeTime = 1; ///< Seconds for one way.
    std::string messageToStart;
    float alphaMin = 0;
    float alphaMax = 1;
    bool fadeUpFirst = false; ///< Begins at `alphaMin` and rises.
    bool oneWay = false;      ///< Does not come back.

    // Only `ObjectFade` heeds these.
    bool fadeChilds = true;
    bool blockTapAction = false; ///< Blocks the start message too.
    bool randomStartPhase = false;
    std::string messageFadeFinish; ///< At the end of a one-way fade down.
    std::string messageRiseFinish; ///< At the end of a one-way fade up.
    COMPONENT(Fade, TouchObject, startOnAwake, loop, fadeTime, messageToStart, alphaMin, alphaMax,
              fadeUpFirst, oneWay, fadeChilds, blockTapAction, randomStartPhase, messageFadeFinish,
              messageRiseFinish)
};

/// A fade along a sine. A tap starts it, and the start message acts as a tap.
class ObjectFade : public Fade {
public:
    float minColliderAplpha = 0; ///< Above 0, colliders are off while the alpha is below this.
    COMPONENT(ObjectFade, Fade, minColliderAplpha)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    float cycleLength() const { return oneWay ? fadeTime : 2 * fadeTime; }
    void Go();
    void endCycle();
    /// 0 is the alpha at which a cycle starts, and 1 the other.
    void showShare(float share);
    void applyAlpha(const Object& target, float alpha) const;

    bool running = false;
    float startPhaseTime = -1;
};

/// A linear fade that always heads for the farther of its two alphas. A negative one is replaced by
/// the alpha that the first fade finds. With `fadeUpFirst` every fade rises, the way back included.
class ObjectFadeTween : public Fade {
public:
    int fadeCountMax = 1;      ///< Pairs of fades, there and back.
    std::string messageToStop; ///< The fade under way still arrives.
    bool disableColliderOnTransparent = false;
    COMPONENT(ObjectFadeTween, Fade, fadeCountMax, messageToStop, disableColliderOnTransparent, StartFade)

    void StartFade();
    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;

private:
    void fade();
    void fadeComplete();
    void stopFade();

    bool started = false;
    bool isBack = false; ///< The fade under way is the second of its pair.
    int fadeCount = 0;
};

/// Shows each of some named objects only while this one's x lies in a range, and fades their pictures
/// and sounds towards its ends. A name may come several times, with a range for each.
class ObjectOnMoveFader : public ObjBase {
public:
    std::vector<std::string> objNames;
    std::vector<Rect> visibleRanges; ///< Only x and width count, measured from where this object started.
    float fadeSize = 100;            ///< The length of the fade at either end of a range.
    COMPONENT(ObjectOnMoveFader, ObjBase, objNames, visibleRanges, fadeSize)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    /// Nothing outside all the ranges of that object.
    std::optional<float> fadeOf(Ref<Object> watched) const;

    std::vector<Ref<Object>> objs; ///< Those that have a range.
    std::vector<bool> objsActive;
    Vec3 startPos;
};
