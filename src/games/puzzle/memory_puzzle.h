#pragma once

#include "core/touch_object.h"
#include "flow/game.h"
#include "games/common/mistake_counter.h"
#include "games/puzzle/puzzle_parts.h"

/// A card of the memory puzzle. It turns over by shrinking to a line and widening again, and shows
/// its picture only while it is one of the round's.
class GamePuzzleFind_Item : public TouchObject {
public:
    float timeSwitch = 0.1f; ///< Seconds of each half of a turn.
    COMPONENT(GamePuzzleFind_Item, TouchObject, timeSwitch)

    /// The actions are given the object's id at the end of a turn.
    void Init(const Object& objBorder, const Object& backSide, Callback<int> onOpen, Callback<int> onClose);

    // A turn takes the place of one that is under way, which is then never reported.
    void OpenItem();
    void CloseItem();
    void OpenItem(float delay) { startTask(openItem(delay)); }
    void CloseItem(float delay) { startTask(closeItem(delay)); }
    /// Turns face up, and reports it, even if it lies so already.
    void reopen();

    void SetActive(bool inRound) { active = inRound; }
    bool IsActive() const { return active; }
    bool IsOpen() const { return isOpen; }

protected:
    void onTapAction() override;

private:
    Task openItem(float delay);
    Task closeItem(float delay);
    void ScaleTo(Vec3 scale, void (GamePuzzleFind_Item::*onComplete)());
    void onOpenPrepare();
    void onOpenComplete() { onOpenAction(object().id()); }
    void onClosePrepare();
    void onCloseComplete() { onCloseAction(object().id()); }

    Ref<Object> objBackSide;
    Callback<int> onOpenAction;
    Callback<int> onCloseAction;
    bool active = false;
    bool isOpen = false; ///< Face up, or turning so.
};

/// The pieces of a picture lie face down. In each round a few show themselves for a moment, and
/// must then be found again; those that are found leave the board.
class GamePuzzleFind : public Game {
public:
    Sound audioTap;
    Sound audioCorrect; ///< When a round is complete.
    Sound audioWrong;
    std::string onWrongMessage;
    Ref<Object> puzzleBorder; ///< Each piece gets a copy of this and of the back.
    Ref<Object> puzzleBack;
    std::string itemsContainer = "PUZZLE";
    int itemsOpenNumber = 3; ///< Pieces in a round; the last may have fewer.
    float showTime = 1;      ///< Seconds for which they show.
    int failCountMax = 3;
    float failDelay = 1;           ///< Seconds from a mistake until they show again.
    std::string resultPictureName; ///< Made transparent; showing it is left to the scene.
    float fadeTime = 1;            ///< Not used here.
    std::string remixButtonName;   ///< Not used here.
    std::string buttonFinishName;  ///< Without this button the last round wins at once.
    std::string onRoundMessage;    ///< Sent when a round is complete.
    COMPONENT(GamePuzzleFind, Game, audioTap, audioCorrect, audioWrong, onWrongMessage, puzzleBorder,
              puzzleBack, itemsContainer, itemsOpenNumber, showTime, failCountMax, failDelay,
              resultPictureName, fadeTime, remixButtonName, buttonFinishName, onRoundMessage)

    int currStars() override { return mistakes.stars(); }

    /// Turns the round's pieces, and lets none be touched.
    void openItems(bool open);
    /// Turns them face down after a while.
    Task GoRound(float delay);

protected:
    void Init() override;
    void StartGame() override;

private:
    using Item = GamePuzzleFind_Item;

    void initItems();
    Ref<Item> getItem(int id) const;
    std::vector<Ref<Item>> roundItems() const;
    /// Counts a turn of one of the round's pieces; true, and back to zero, when all have turned.
    bool countTurn();

    void StartRound();
    void RestartRound();
    Task StartRound(float delay);
    Task RestartRound(float delay);
    void onItemOpen(int id);
    void onItemClose(int id);
    void onMistake();
    void onRoundComplete();
    void GameWinPuzzle();
    void onTapFinish(int id);
    void win() { GameWin(currStars(), "mistakes", mistakes.count()); }

    std::vector<Ref<Item>> items;    ///< Empty where a piece has left.
    std::vector<int> itemsIndexList; ///< Of those that have been in no round yet.
    FinishButton buttonFinish;
    MistakeCounter mistakes;
    bool roundStarted = false; ///< The pieces have been shown, and the player may tap.
    int itemsOpenCount = 0;
    TaskHandle nextRound;
    TaskHandle nextShowing;
};
