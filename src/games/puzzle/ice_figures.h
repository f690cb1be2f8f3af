#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ProgressBar;

/// A walker carries one figure after another along a row of targets, and places each where it belongs:
/// at the target that has a hidden child of the figure's name.
class GameIceFigures : public Game {
public:
    std::string walkerName = "WALKER";      ///< It faces left, and stands at the last target.
    float walkerMoveTime = 1;               ///< Seconds from one target to the next.
    std::string itemContainerName = "ITEM"; ///< Below the walker; its children are the figures.
    std::vector<std::string> targetNames;   ///< From left to right.
    std::vector<Sound> walkerGoAudio;
    Sound onCorrectAudio;
    Sound onWrongAudio;
    int maxFailCount = 3;
    COMPONENT(GameIceFigures, Game, walkerName, walkerMoveTime, itemContainerName, targetNames, walkerGoAudio,
              onCorrectAudio, onWrongAudio, maxFailCount)

    int currStars() override { return failCount.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardUp() override { onOk(); }

private:
    void StartRound();
    Task StartRound(float delay);
    Task GameWin(float delay);

    void onLeft() { moveToIndex(currIndex - 1); }
    void onRight() { moveToIndex(currIndex + 1); }
    void moveToIndex(int index);
    void onMoveComplete();

    void onOk();
    /// Fades in the present target's places for the figure; false when it has none.
    bool fillPlaces(const std::string& figureName);
    void onPlaced(Ref<Object> figure);
    void onMissed();

    Ref<ClipPlayer> walker;
    Clip walk; ///< The walker's clip at set-up; the scene may play others between moves.
    std::vector<Ref<Object>> targets;
    std::vector<Ref<Object>> items;
    int currIndex = -1; ///< The target that the walker stands at or is moving to.
    int currItemIndex = -1;
    bool isCarrying = false; ///< Not between a right placement and the next round.
    Stepping steps;          ///< Of the walker.
    Randomizer rndItems;
    Randomizer rndWalkerAudio;
    Ref<ProgressBar> progress, progressFail;
    int currCount = 0;
    MistakeCounter failCount;
    bool walkerFlipped = false;
};
