#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

class ObjectDrag;
class ProgressBar;

/// The player drags each piece to its own place, and a drop anywhere else is a mistake.
/// The stars go by the clock where the level has a time limit, and otherwise by the mistakes.
///
/// Places and slots are paired by the numbers in their names. The first child of a slot is its
/// piece, and that of a place the picture that appears once the piece is in.
class GameAssemble : public Game {
public:
    std::string targetsContainerName = "ASSEMBLED";
    std::string itemsContainerName = "ITEMS";
    bool remixItems = true; ///< Shuffles the pieces among the slots.
    std::vector<Sound> onOkAudios, onNoAudios;
    std::string onOkMessage, onNoMessage;
    int failCountMax = 5;
    float precision = 50; ///< How far from its place a piece may be dropped.
    float slotRadius = 0; ///< A piece let go nearer than this to where it lay is put back, and is no mistake.
    std::string progressBarName = "PROGRESS"; ///< Optional.
    std::string progressFailName = "PROGRESS-FAIL";
    COMPONENT(GameAssemble, Game, targetsContainerName, itemsContainerName, remixItems, onOkAudios,
              onNoAudios, onOkMessage, onNoMessage, failCountMax, precision, slotRadius, progressBarName,
              progressFailName)

    int currStars() override { return hasTimeLimit() ? Game::currStars() : failCount.stars(); }

protected:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

private:
    using Game::GameFail;
    using Game::GameWin;

    void initTargets();
    void initItems();
    void initBars();
    void RemixItems();
    void RemixItems(int first, int second);
    /// Lets fingers reach all the pieces, or only that with the id.
    void setItems(bool enabled, int enabledID = 0);
    /// Switches the first child, with a fade of `dt` seconds.
    static void SetActiveChilds(Ref<Object> objParent, bool isActive, float dt);
    /// -1 when there is none.
    int getItemIndex(int id) const;

    void onTouchItem(int id);
    Ref<ObjectDrag> makeDragCopy(const Object& piece, const Object& place);
    void turnWithGrowth(Object& copy) const;
    void onReleaseItem(int id);
    void onReleaseCorrect(int index);
    void onReleaseWrong();
    void onGoBackComplete(int id);

    Task GameWin(float delay);
    Task GameFail(float delay);

    std::vector<Ref<Object>> targets;
    std::vector<Ref<Object>> items; ///< Each belongs to the target of its index, whichever slot it lies in.
    int currCount = 0;
    MistakeCounter failCount;
    Randomizer randomOkAudio, randomNoAudio;
    Ref<ProgressBar> progress;
    Ref<ObjectDrag> currDragObject; ///< A copy of the piece, until it has glided back.
    int currDragIndex = -1;         ///< Below 0 without a drag, and after a correct drop.
    Quat turnFrom{}, turnTo{};      ///< How the copy lies on the mat and in the place.
};
