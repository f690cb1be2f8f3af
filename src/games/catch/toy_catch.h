#pragma once

#include "flow/game.h"
#include "games/common/stepping.h"

class ObjectAnimationPlayer;
class ProgressBar;

/// A row of catchers steps left and right as one, wrapping at its ends. Toys come down one at a time,
/// and each must land on its own catcher. Catcher i owns toy i and bar i.
class GameCatchMulti : public Game {
public:
    /// Each has an `ObjectAnimationPlayer` with the clips idle and stepping.
    std::vector<std::string> catchersNames;
    std::vector<std::string> catchersProgress; ///< One toy falls for each object below these bars.
    float catcherMoveTime = 0.5f;
    std::string toysContainer = "TOYS";
    float toyMaxDelay = 3; ///< Seconds between toys, from the start of the level to its end.
    float toyMinDelay = 1;
    float toyMaxFallTime = 5; ///< Of the first toy and of the last.
    float toyMinFallTime = 3;
    std::string pointContainer = "POINTS";
    Sound onCatchAudio; ///< The win waits for its end.
    Sound onLostAudio;  ///< The loss waits for its end.
    Sound onMoveAudio;
    Ref<Object> catcherPointerProto; ///< Marks the toy's own catcher in the early rounds; optional.
    Ref<Object> pointerProto;        ///< Marks where the toy will land.
    int maxFailCount = 5;
    COMPONENT(GameCatchMulti, Game, catchersNames, catchersProgress, catcherMoveTime, toysContainer,
              toyMaxDelay, toyMinDelay, toyMaxFallTime, toyMinFallTime, pointContainer, onCatchAudio,
              onLostAudio, onMoveAudio, catcherPointerProto, pointerProto, maxFailCount)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }

private:
    void initCatchers();
    void initBars();

    void StartRound();
    int getRandomPointIndex(int toyIndex);
    Ref<Object> makeMarker(Ref<Object> proto);
    void markCatcher();

    void toyFallComplete();
    void onToyCaught();
    void onToyLost();
    Task NextRound(float delay);
    Task GameEnd(float delay);

    void onLeft() { goTo(false); }
    void onRight() { goTo(true); }
    void goTo(bool toRight);
    void onGoComplete();

    int getNearPointIndex(Vec3 pos) const;
    int getNearCatcherIndex(Vec3 pos) const;
    /// From the first toy's value to the last one's.
    float getValue(float valFrom, float valTo) const;
    float getFallTime() const { return getValue(toyMaxFallTime, toyMinFallTime); }
    float getDelayTime() const { return getValue(toyMaxDelay, toyMinDelay); }

    std::vector<Vec3> points;
    std::vector<Ref<ObjectAnimationPlayer>> catchers;
    std::vector<Ref<ProgressBar>> progresses;
    Ref<ProgressBar> progressBar;
    std::vector<Ref<Object>> toys;
    std::vector<Vec3> toysBasePos;
    Randomizer rndToy;
    Randomizer rndPoint; ///< Toys fall on as many of the first points as there are catchers.
    Ref<Object> catcherPointer;
    Ref<Object> pointer;
    bool leftToRight = true; ///< The last step's direction.
    int maxCount = 0;
    int count = 0; ///< Toys played, whether caught or missed.
    int failCount = 0;
    int currToyIndex = 0;
    Stepping steps; ///< Of the catchers, who walk together.
};
