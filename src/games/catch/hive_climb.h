#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/common/stepping.h"

class ObjectAnimationPlayer;
class ObjectPatrol;
class ProgressBar;

/// The player walks along a row of hives and climbs up to open each, unless a bee rests on it. A row
/// that is all open scrolls down and brings the next, with more bees.
class GameCheckUley : public Game {
public:
    Sound onCorrectAudio;  ///< The next row and the win wait for its end.
    Sound onWrongAudio;    ///< The loss waits for its end.
    Ref<Object> playerObj; ///< Its `ObjectAnimationPlayer` has the clips idle, walking and climbing.
    float playerMoveTime = 0.3f;
    Ref<Object> segProto; ///< A row of hives, each with the children "open" and "closed".
    float segHeight = 1000;
    std::string itemTag = "ITEM";
    float minItemScale = 0.75f;
    Ref<Object> beesProto;
    float beeMoveTime = 1;
    float beeDelayMin = 1; ///< Seconds that a bee rests on a hive.
    float beeDelayMax = 3;
    /// Where the figure (the first child) of the first, the second ... bee of a row sits from the
    /// hive that it rests on, in scene units, so that bees resting on one hive sit side by side
    /// rather than hide each other. Empty leaves the figures where the template puts them.
    std::vector<Vec3> beePerches;
    int minBeesCount = 1;
    int maxBeesCount = 3;
    int maxRoundCount = 10; ///< Rows.
    int maxFailCount = 3;
    COMPONENT(GameCheckUley, Game, onCorrectAudio, onWrongAudio, playerObj, playerMoveTime, segProto,
              segHeight, itemTag, minItemScale, beesProto, beeMoveTime, beeDelayMin, beeDelayMax, beePerches,
              minBeesCount, maxBeesCount, maxRoundCount, maxFailCount)

    int currStars() override { return stings.stars(); }
    /// For the row that follows `rowsDone` others.
    int calcBeesCount(int rowsDone) const;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onKeyboardLeft() override { onLeft(); }
    void onKeyboardRight() override { onRight(); }
    void onKeyboardUp() override { onClimb(); }

private:
    struct ItemCell {
        Ref<Object> cell;
        bool open = false;
    };

    void correctParams();

    void StartRound();
    Ref<Object> copySegment(Vec3 position);
    void scrollToNextSegment();
    /// Rolls up or lets down the ladders below a bough's hives, to `length` (a share of their own).
    static void rollLadders(Ref<Object> segment, float length, float seconds);
    void GoRound();
    static std::vector<Ref<Object>> findChildsWithTag(Ref<Object> objParent, std::string_view tag);
    /// Shuffles their places, and returns them from left to right.
    static std::vector<Ref<Object>> mixItems(std::vector<Ref<Object>> objs);
    void scaleItems();
    static void openItem(ItemCell& item, bool open);
    void openItems(bool open);
    int getOpenItemsCount() const;

    void StartBees();
    Ref<ObjectPatrol> releaseBee();
    void seatOnPerch(Object& bee, std::size_t index) const;

    bool mayAct() const { return isPlaying() && !steps.busy(); }
    void onLeft() { stepBy(-1); }
    void onRight() { stepBy(1); }
    void stepBy(int hives);
    void playerGoToIndex(int index);
    void playerGoToPosition(Vec3 pos);
    void playerStop();

    void onClimb();
    Task IECheckUley(int index, float delay);
    Task onClimpComplete(float delay);
    void checkUley(int index);
    void settleOpening();
    void settleSting();

    Task GameWin(float delay);
    Task GameFail(float delay);

    Ref<ProgressBar> progress;
    MistakeCounter stings;
    Ref<ObjectAnimationPlayer> player;
    Ref<Object> currSeg;
    Ref<Object> nextSeg; ///< While it scrolls in.
    std::vector<ItemCell> items;
    int currItemIndex = 0;
    Stepping steps; ///< Of the player, who is busy with a climb too.
    std::vector<Ref<ObjectPatrol>> bees;
    int roundCount = 0; ///< Rows begun.

    // What the last climb found, until the next step settles it.
    bool addCount = false;
    bool addFail = false;
};
