#pragma once

#include "core/randomizer.h"
#include "flow/game.h"

class ObjectDrag;
class ProgressBar;
class TouchObject;

/// A pan of the balance. Each of its children is a cell for one load, and holds a placeholder that
/// shows where, and how large, the load is going to be.
class GameBallanceLoad_Target : public ObjBase {
public:
    COMPONENT(GameBallanceLoad_Target, ObjBase)

    /// Puts a copy of the visual into the first free cell and returns that; empty when the pan is full.
    Ref<Object> Add(Ref<Object> visual);
    Ref<Object> AddItem(Ref<Object> visual, int index);
    /// -1 when the pan is full.
    int getFreeIndex() const;
    /// The weight on the pan.
    int GetCount() const;

protected:
    void whenCreated() override;

private:
    std::vector<Ref<Object>> cells;
    std::vector<Vec3> posList;
    std::vector<Vec3> scaleList;
    std::vector<float> alphaList;
};

/// The player drags all loads onto the two pans of a balance until both weigh the same, in as few
/// steps as possible. A load weighs as much as it has pieces below it in the tree.
class GameBallanceLoad : public Game {
public:
    std::vector<std::string> targetsNames;     ///< The left pan, then the right one.
    std::vector<std::string> progressBarNames; ///< The bars that show their weights.
    std::string itemsContainerName = "ITEMS";
    std::string indicatorName;
    float angleMax = 45;       ///< Degrees that the indicator turns with all the weight on one pan.
    float precision = 50;      ///< How far from a pan's origin a drop still counts.
    int stepsCountCooper = -1; ///< The most steps for one star; at least four more than there are loads.
    std::vector<Sound> onOkAudios;
    std::vector<Sound> onNoAudios;
    COMPONENT(GameBallanceLoad, Game, targetsNames, progressBarNames, itemsContainerName, indicatorName,
              angleMax, precision, stepsCountCooper, onOkAudios, onNoAudios)

    int currStars() override;

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    using Game::GameWin;

    void initTargets();
    void initItems();
    void initSteps();
    int getMaxLoadCount() const;
    void remixItems();
    void remixItems(int first, int second);

    /// Makes an object a load that can be dragged.
    void addItem(Ref<Object> load);
    void removeItem(int index) { items.erase(items.begin() + index); }
    int getItemIndex(int id) const;
    /// Switches the loads' colliders; the one with that id is always on.
    void setItems(bool enabled, int enabledID = 0);
    /// How many loads have never been on a pan.
    int getFreeItemsCells() const;

    // A load's pieces as one object below the level: the first piece, with the others below it.
    Ref<Object> getItemChildsCopy(Ref<Object> load);
    Ref<Object> ejectItemChildsCopy(Ref<Object> load);
    Ref<Object> bundle(const std::vector<Ref<Object>>& pieces);
    static void SetActiveChilds(Ref<Object> load, bool isActive);

    void onTouchItem(int id);
    void onReleaseItem(int id);
    bool hasRoomFor(const GameBallanceLoad_Target& pan, Ref<Object> load) const;
    void onReleaseCorrect(GameBallanceLoad_Target& target, int index);
    void onGoBackComplete(int id);
    void indicateLoad(int weightLeft, int weightRight, int weightMax);
    Task GameWin(float delay);

    std::vector<Ref<GameBallanceLoad_Target>> targets;
    std::vector<Ref<ProgressBar>> progressList;
    std::vector<Ref<Object>> items;      ///< What can be dragged now: unplaced loads, then filled cells.
    std::vector<Ref<Object>> itemsCells; ///< The loads as the scene has them.
    Ref<Object> indicator;
    Randomizer randomOkAudio, randomNoAudio;
    int maxLoadCount = 0;
    int stepsCount = 0;
    int stepsCountGold = 0;
    int stepsCountSilver = 0;
    Ref<ObjectDrag> currDragObject; ///< The copy under the finger, or gliding back.
    int currDragIndex = -1;
};
