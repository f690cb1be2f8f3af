#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

/// A stone of `GameStepJump`. The walker stands at its first child.
class GameStepJump_Step : public ObjBase {
public:
    int stepCount = 1;     ///< The places that it takes up in the row, and that a landing on it counts.
    bool moving = false;   ///< Two such are never laid side by side.
    float wayRateFrom = 0; ///< The part of the way, from 0 to 1, in which it may be laid.
    float wayRateTo = 1;
    COMPONENT(GameStepJump_Step, ObjBase, stepCount, moving, wayRateFrom, wayRateTo)

    /// Whether it can carry the walker now.
    virtual bool IsAvailable() const { return true; }
    virtual Vec3 GetPlace() const;
    virtual void Attach(Ref<Object> obj);
};

/// A stone that dives and comes up again. It has the descendants "fish" and "waves"; shortly before a
/// dive it fires the trigger "warn" of the fish's `Animator`, if there is one.
class GameStepJump_Fish : public GameStepJump_Step {
public:
    // Seconds of staying up, diving, staying under and surfacing.
    float showTime = 3;
    float outTime = 1;
    float hideTime = 3;
    float inTime = 1;
    COMPONENT(GameStepJump_Fish, GameStepJump_Step, showTime, outTime, hideTime, inTime)

    bool IsAvailable() const override { return isAvailable; }
    void Attach(Ref<Object> obj) override;

protected:
    void whenStarted() override;

private:
    Task swim();
    // Each waits `dt` seconds first.
    Task doOut(float dt);
    Task doHide(float dt);
    Task doIn(float dt);
    Task doShow(float dt);
    void glide(float rise, float alpha, float seconds);

    Ref<Object> fish;
    Ref<Object> waves;
    bool isAvailable = true;
};

/// The walker crosses water by steps of one place and jumps of two, while the row of stones slides
/// past. Ending up in the water is a mistake, and takes it back to the stone that it came from.
class GameStepJump : public Game {
public:
    std::string walkerName = "WALKER";
    Clip clipIdle;
    Clip clipStep; ///< A move lasts as long as its clip.
    Clip clipJump;
    std::vector<Ref<Object>> stepProtos;
    float stepSize = 200;  ///< From place to place.
    float stepRadius = 50; ///< How far from a stone's place a landing still counts.
    float stepDir = -1;    ///< 1 walks to the right.
    int maxCount = 30;     ///< Places to cover.
    int maxFailCount = 3;
    Sound onStepAudio;
    Sound onJumpAudio;
    Sound onCorrectAudio;
    Sound onFailAudio;
    std::string onWrongMessage;
    COMPONENT(GameStepJump, Game, walkerName, clipIdle, clipStep, clipJump, stepProtos, stepSize, stepRadius,
              stepDir, maxCount, maxFailCount, onStepAudio, onJumpAudio, onCorrectAudio, onFailAudio,
              onWrongMessage)

    int currStars() override { return fails.stars(); }

protected:
    void Init() override;
    void Update_This() override;
    void onKeyboardLeft() override { onJump(); }
    void onKeyboardRight() override { onStep(); }

private:
    using Stone = Ref<GameStepJump_Step>;

    void correctParams();

    /// Drops the stones that are far behind, and lays new ones ahead.
    void UpdateSteps();
    void layStones(float edge);
    Stone GetStep(bool moving, int maxSteps);
    std::vector<Ref<Object>> candidates(bool moving, int maxSteps) const;
    Stone FindStep(Vec3 pos) const;

    void onStep() { onMove(clipStep, onStepAudio, stepSize); }
    void onJump() { onMove(clipJump, onJumpAudio, 2 * stepSize); }
    void onMove(const Clip& clip, const Sound& audioClip, float dx);
    void slideRow(Vec3 offset, float seconds, void (GameStepJump::*whenDone)());
    void onMoveComplete();
    void landOn(Stone stone);
    /// Slides the row until the walker is back at its place on the screen.
    void CorrectWalkerPlace();
    void onCorrectComplete() { isMoving = false; }
    void OnFailStep();
    Task IEGameFail();

    Ref<ClipPlayer> walker;
    Vec3 walkerBasePos;
    Ref<Object> steps;
    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressFail;
    MistakeCounter fails;
    Stone currStep; ///< Empty before the first landing and during a move.
    Stone prevStep;
    int maxStepsCount = 1; ///< The most places that one stone takes up.
    int stepItemCount = 0; ///< Stones made so far.
    int count = 0;
    bool isMoving = false;
    bool isSpared = false; ///< The walker was sent back to its stone, which has not carried it since.
};
