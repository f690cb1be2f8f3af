#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ObjectAnimationPlayer;
class ProgressBar;

/// A walker goes along a shelf from toy to toy, and must take the wanted one before the round's time
/// is up. A wrong take costs nothing but time, and the rounds get shorter with every toy.
class GameToySorting : public Game {
public:
    /// Also the index of the walker's clip.
    enum class StateType { IDLE, GO, TAKE };

    std::string walkerName = "WALKER";
    float walkerMoveTime = 0.5f;          ///< Seconds for 500 units.
    std::string itemsContainer = "ITEMS"; ///< Its children are the blocks, each a row of toys.
    std::string itemTag = "ITEM";         ///< Of the wanted toy of a block.
    float maxShowTime = 10;               ///< Seconds for the first toy.
    float minShowTime = 3;                ///< Seconds for the last.
    float inOutTime = 1;                  ///< Seconds in which a block fades in; they come on top.
    int maxCount = 10;                    ///< At least 2.
    int maxFailCount = 3;
    Sound correctAudio;
    Sound incorrectAudio;
    Sound failAudio; ///< When the time is up.
    COMPONENT(GameToySorting, Game, walkerName, walkerMoveTime, itemsContainer, itemTag, maxShowTime,
              minShowTime, inOutTime, maxCount, maxFailCount, correctAudio, incorrectAudio, failAudio)

    int currStars() override { return failCount.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardDown() override { onTake(); }

private:
    void StartRound();
    void showNextBlock();
    float getShowTime() const;
    void CountDown();
    /// Puts the wanted toy back on the shelf, in a random slot.
    void mixChilds(Ref<Object> parentObj);
    static std::vector<Ref<Object>> SortByX(std::vector<Ref<Object>> objs);
    std::vector<Ref<Object>> shownToys() const;
    void lose();
    Task GameWin(float delay);

    void SetWalkerState(StateType state);
    void onLeft() { walkerGoTo(-1); }
    void onRight() { walkerGoTo(1); }
    void walkerGoTo(int dir);
    void walkerGoToComplete();
    /// The way to the next toy on that side; zero when there is none.
    Vec3 getDV(int dir) const;

    void onTake();
    Task onTakeItem(float delay);
    Task onTakeComplete(float dt);
    Ref<Object> getNearItem(Vec3 pos) const;
    void collect(Ref<Object> toy, float seconds);

    Ref<ObjectAnimationPlayer> walker;
    StateType walkerState = StateType::IDLE;
    Stepping steps; ///< Of the walker.
    std::vector<Ref<Object>> itemBlocks;
    Randomizer rnd;
    bool roundComplete = true;
    int currIndex = -1;
    int count = 0;
    MistakeCounter failCount;
    Ref<ProgressBar> progressBar, progressFail, progressTime;
    float startRoundTime = -1;
    float nextRoundTime = -1;
    std::optional<Randomizer> rndItem; ///< Over the slots of the first block that was shown.
};
