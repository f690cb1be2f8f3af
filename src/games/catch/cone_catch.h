#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ObjectAnimator;
class ProgressBar;

/// The owl steps from place to place and catches falling cones in her bag. Other things fall too,
/// and cost nothing. Each item's clip is its fall, and its first child the thing that falls.
class GameCatchSishki : public Game {
public:
    std::string itemsContainer = "SHISHKI"; ///< Its cones are numbered from left to right.
    std::string itemsTag = "ITEM";          ///< On the falling thing, makes it a cone.
    std::string walkerName = "SOVA";
    std::string catcherName = "BAG";
    float catchDist = 100;
    float maxDelay = 3; ///< Seconds between drops, at the start.
    float minDelay = 1; ///< And with all cones caught.
    float moveTime = 0.5f;
    int maxCount = 15;
    int maxFailCount = 5;
    float crossShowTime = -1; ///< 0 or less shows no cross on the other things.
    Sound onCatchAudio;
    std::vector<Sound> onFailAudio; ///< For catching another thing.
    Sound onOutAudio;               ///< For anything that reaches the ground.
    COMPONENT(GameCatchSishki, Game, itemsContainer, itemsTag, walkerName, catcherName, catchDist, maxDelay,
              minDelay, moveTime, maxCount, maxFailCount, crossShowTime, onCatchAudio, onFailAudio,
              onOutAudio)

    /// Three with no miss, two with one, one up to the limit itself, and none past it.
    int currStars() override {
        const int made = misses.count();
        return made <= 0 ? 3 : made == 1 ? 2 : made <= maxFailCount ? 1 : 0;
    }
    /// Seconds from a drop to the next.
    float getDelay() const;

protected:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }

private:
    using Items = std::vector<Ref<ObjectAnimator>>;

    void prepareItem(Ref<Object> item);

    void startRound();
    Ref<ObjectAnimator> getRandomItem();
    Ref<ObjectAnimator> drawFrom(const Items& list, Randomizer& bag);

    bool helpRequired() const { return count <= 4 || misses.count() > 2; }
    void showCross(Ref<Object> objItem);
    void hideCross();

    void onLeft() { stepBy(-1); }
    void onRight() { stepBy(1); }
    void stepBy(int places);
    void walkerGoTo(Vec3 pos, float dt);
    void walkerGoToComplete();

    void onCollision(Ref<Object> collider);
    void onConeCaught();
    void onItemOut(int id);
    void onFail();

    /// Of the item whose falling thing is `child`, or -1.
    static int getParentIndex(const Items& list, Ref<Object> child);
    static int getParentIndex(const Items& list, int id);

    Items itemsTarget; ///< The cones.
    Randomizer rndTarget;
    Items items; ///< The other things.
    Randomizer rnd;
    Randomizer rndFailAudio;
    Ref<ObjectAnimator> walker;
    std::vector<Vec3> walkerPlaces; ///< One under each cone.
    Stepping steps;                 ///< Of the walker.
    int currPlaceIndex = -1;
    int currItemIndex = -1; ///< Of the last drop, in whichever list it came from.
    int count = 0;
    MistakeCounter misses;
    Ref<ProgressBar> progress;
    Ref<Object> cross;
    TaskHandle crossTimer;
    Ref<Object> arrow; ///< Optional.
};
