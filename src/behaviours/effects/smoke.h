#pragma once

#include "behaviours/effects/loose_objects.h"
#include "core/obj_base.h"

/// Puts out copies of a puff at a steady rate. They go when the source goes.
class ObjectSmoke : public ObjBase {
public:
    std::string messageToStart; ///< Resumes a paused source, for another `duration`.
    std::string messageToPause;
    std::string stateSwitchMessage;
    Ref<Object> sample; ///< May be inactive.
    float sampleAlfaFrom = 1;
    float sampleScaleFrom = 0.5f;
    float sampleScale = 1;     ///< Each puff takes from nine tenths of it up to all.
    float scaleSpeed = 0.1f;   ///< Growth per second; 0 or less grows with the cube of the time.
    float windDirection = 90;  ///< Degrees, counter-clockwise from +x.
    float windForce = 50;      ///< Units per second squared.
    float generateTime = 0.5f; ///< Seconds between puffs.
    bool useGravitation = false;
    bool playOnStart = true;
    float cloudLifeTime = 5; ///< Seconds.
    float rotationTime = -1; ///< Seconds for one turn; 0 or less turns 60 degrees a second.
    int rotationDir = 0;     ///< 1 or -1; 0 draws one for each puff.
    float duration = -1;     ///< Above 0, the seconds after which the source pauses itself.
    COMPONENT(ObjectSmoke, ObjBase, messageToStart, messageToPause, stateSwitchMessage, sample,
              sampleAlfaFrom, sampleScaleFrom, sampleScale, scaleSpeed, windDirection, windForce,
              generateTime, useGravitation, playOnStart, cloudLifeTime, rotationTime, rotationDir, duration)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override { setRunning(playOnStart); }
    void eachFrame() override;
    void whenDestroyed() override { puffs.destroyAll(); }

private:
    void setRunning(bool running);
    void makePuff();

    float startTime = -1;
    float lastTime = 0;
    bool pause = false;
    LooseObjects puffs;
};

/// One puff of an `ObjectSmoke`, which describes the fields. It drifts, grows, turns, fades and
/// deletes itself.
class ObjectSmokeSample : public ObjBase {
public:
    std::string sampleName;
    float windDirection = 0;
    float windForce = 0;
    float sampleScale = 1;
    float sampleScaleFrom = 0;
    float sampleAlfaFrom = 1;
    bool useGravitation = false;
    float lifeTime = 10;
    float rotationTime = -1;
    float scaleSpeed = -1;
    float rotationDir = 0;
    COMPONENT(ObjectSmokeSample, ObjBase, sampleName, windDirection, windForce, sampleScale, sampleScaleFrom,
              sampleAlfaFrom, useGravitation, lifeTime, rotationTime, scaleSpeed, rotationDir)

    /// Gives it the place and the size of its age, and this frame's turn.
    void move();

protected:
    void whenCreated() override;
    void whenStarted() override;
    void eachFrame() override;

private:
    static constexpr float mass = 0.01f;
    static constexpr float fadeRate =
        0.3f; ///< The share of its life for fading out; fading in takes twice that.

    float age() const { return now() - startTime; }
    void fade();

    float startTime = 0;
    float dA = 0;        ///< By this share its direction differs from the wind's.
    float rotSpeed = 60; ///< Degrees per second.
    Vec3 startPos;
};
