#pragma once

#include "games/common/mistake_counter.h"
#include "games/puzzle/maze_level.h"

class ObjectAnimationPlayer;

/// A crane is steered to the items in the order of their numbers, and carries each to one target by
/// itself. Taking any other item, or nothing, is a mistake. An item's first child is its highlight.
class GameLabirinthCrane : public MazeLevel {
public:
    /// The crane stays in `TAKE` from the press until it is back, and never enters the last three.
    enum class WalkerState { NONE, MOVE, TAKE, GO_TARGET, PLACE, BACK };

    /// Has an `ObjectAnimationPlayer` whose clips rest, reach, lift, lower and return. None may loop.
    std::string walkerName = "WALKER";
    std::string walkerContainerName = "CONTAINER"; ///< The hook.
    Sound onTakeSound;
    Sound onSuccessSound;
    Sound onWrongSound;
    std::string onWrongMessage;
    std::string onPlaceMessage; ///< For each item but the last.
    std::string progressFailName = "PROGRESS-FAIL";
    std::string itemsTargetName = "PROGRESS";
    std::string taskItems = "SCHEME"; ///< A bar that shows which item is next.
    int failCountMax = 3;
    COMPONENT(GameLabirinthCrane, MazeLevel, walkerName, walkerContainerName, onTakeSound, onSuccessSound,
              onWrongSound, onWrongMessage, onPlaceMessage, progressFailName, itemsTargetName, taskItems,
              failCountMax)

    GameLabirinthCrane() { itemsContainer = "ITEMS"; }

    int currStars() override { return hasTimeLimit() ? Game::currStars() : wrongTakes.stars(); }

protected:
    void Init() override;

private:
    void initItems();
    static void itemActivate(Ref<Object> item, bool active);
    void setWalkerState(WalkerState state);
    void checkButtonsState() override;
    void setButtonsColliders(bool state);
    /// The first item in reach, depth counted; -1 when there is none.
    int getNearestItemIndex(Vec3 pos) const;

    void steer(Node* nodeTo, Vec2 dir) override;
    void goWalkerTo(Node* nodeTo);
    void goWalkerTo(Node* nodeTo, Action onComplete);
    void goWalkerTo(Vec3 posTo, Action onComplete);
    void onGoComplete();

    // Taking, in the order of its steps.
    void onTake();
    void onTakeComplete();
    void placeToWalker(Ref<Object> item);
    void onTarget();
    void onPlace();
    void onPlaceComplete();
    void onPlaceFinish();
    void onTakeWrong();

    Ref<ObjectAnimationPlayer> walker;
    Ref<Object> walkerContainer;
    WalkerState walkerState = WalkerState::NONE;
    Ref<Object> buttonTake;
    Ref<Object> target;
    Ref<ProgressBar> taskProgress;
    MistakeCounter wrongTakes;
    int currItemIndex = 0; ///< The next item, and so the number of those taken.
};
