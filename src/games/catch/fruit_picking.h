#pragma once

#include "core/randomizer.h"
#include "flow/game.h"

class ProgressBar;

/// One fruit of a `GameItemsCollect`: it sleeps, ripens, and drops unless it is taken in time.
class GameItemsCollect_Item : public ObjBase {
public:
    enum class State { NONE, SLEEP, READY, FALL, COLLECTED };

    Color colorOff{0, 0, 0, 1};
    Color colorOn;
    float sleepTime = -1; ///< Seconds from `Go` until it is ripe.
    float lifeTime = -1;  ///< Seconds from then until it drops.
    float fallTime = 1;   ///< Seconds of the drop, and of the rise when it is taken.
    COMPONENT(GameItemsCollect_Item, ObjBase, colorOff, colorOn, sleepTime, lifeTime, fallTime)

    // Each is given the object's id.
    Callback<int> onFallAction;
    Callback<int> onLostAction;
    Callback<int> onCollectAction;

    void Go();
    /// Whether a tap takes it, or has taken it.
    bool answersTaps() const { return state != State::NONE && state != State::SLEEP; }
    void Take();
    void Pause();
    void Unpause();

protected:
    void whenStarted() override { setColor(colorOff, 0); }
    void eachFrame() override;

private:
    void setColor(Color color, float seconds);
    void flyTo(float y, Action arrival);
    void onLost() { onLostAction(object().id()); }
    void onCollected() { onCollectAction(object().id()); }

    State state = State::NONE;
    float startTime = -1;
    bool pause = false;
    float pauseTime = -1;
};

/// Fruit ripens on a tree, each at its own time, and is picked with a tap before it drops.
/// The level is won when none is left, and lost when `maxFailCount` have dropped.
class GameItemsCollect : public Game {
public:
    std::string itemsContainerName = "ITEMS";
    Color colorOff{1, 235 / 255.0f, 4 / 255.0f, 1}; ///< The tint of a sleeping fruit.
    Color colorOn{1, 0, 0, 1};
    float sleepTimeMin = 1; ///< Seconds; the first fruit sleeps exactly this long.
    float sleepTimeMax = 15;
    float lifeTime = 5;
    float fallTime = 1;
    int maxFailCount = 5;
    std::vector<Sound> onTakeSound;
    Sound onFallSound;
    Sound onLostSound;
    COMPONENT(GameItemsCollect, Game, itemsContainerName, colorOff, colorOn, sleepTimeMin, sleepTimeMax,
              lifeTime, fallTime, maxFailCount, onTakeSound, onFallSound, onLostSound)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void onPauseStart() override { PauseItems(true); }
    void onPauseEnd() override { PauseItems(false); }

private:
    void setUpItem(Ref<Object> item, float sleepTime);
    void PauseItems(bool pause);
    int getItemIndex(int id) const;

    void onItemsTap(int id);
    void fallItem(int id);
    void collectItem(int id);
    void lostItem(int id);
    /// False when the report comes too late.
    bool removeItem(int id);
    void checkState();

    std::vector<Ref<Object>> items; ///< Those still in play.
    int count = 0;                  ///< Picked or lost.
    int failCount = 0;
    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressFail;
    Randomizer rnd;
};
