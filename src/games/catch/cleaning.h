#pragma once

#include "core/audio_clip_set.h"
#include "core/touch_object.h"
#include "flow/game.h"

class ProgressBar;

/// The player rubs dirty spots away. Nothing is a mistake, and the stars go by the clock.
class GameCleaner : public Game {
public:
    std::vector<Sound> actionSounds; ///< Of rubbing.
    std::vector<Sound> onCleanSounds;
    std::string itemsContainerName;
    float finishAlpha = 0;           ///< The opacity at which a spot counts as clean.
    float releaseChildrenHeight = 0; ///< How far the children of a clean spot rise; at 0 they fade with it.
    std::string onCleanMessage;
    COMPONENT(GameCleaner, Game, actionSounds, onCleanSounds, itemsContainerName, finishAlpha,
              releaseChildrenHeight, onCleanMessage)

protected:
    void Init() override;

private:
    void onClean();
    Task FinishGame(float delay);

    Ref<ProgressBar> progressBar;
    std::vector<Ref<Object>> items;
    int count = 0;
    Randomizer rndOnCleanSound;
};

/// A spot of a `GameCleaner`. It takes as many pixels of rubbing as its picture is long.
class GameCleaner_Item : public TouchObject {
public:
    std::vector<Sound> audioActions;
    Action onCompleteAction; ///< Called once, when the spot is clean.
    float finishAlpha = 0;
    float releaseChildrenHeight = 0;
    COMPONENT(GameCleaner_Item, TouchObject, audioActions, finishAlpha, releaseChildrenHeight)

    /// Makes the spot dirty again.
    void Reset();

protected:
    void whenStarted() override;
    void onSlideAction(Vec2 ds) override;

private:
    void setAlphaThis(float a);
    void onComplete();
    void releaseChildren();
    void setClean(bool isClean);

    AudioClipSet audioClipSet;
    float s = 0; ///< Pixels rubbed so far.
    float sMax = 0;
    bool clean = false;
};
