#pragma once

#include "flow/game.h"

class ProgressBar;

/// Each round fills a row of cells with one correct item and different wrong ones. A right pick adds
/// one to the score and a wrong pick takes one away; the clock gives the stars.
class GameSelectFrom : public Game {
public:
    Sound onCorrectAudio; ///< The next round waits until it is over, as it does for the other.
    Sound onWrongAudio;
    std::string onCorrectMessage;
    std::string onWrongMessage;
    Ref<Object> cellsContainer;
    Ref<Object> itemsCorrectContainer;
    Ref<Object> itemsWrongContainer; ///< Enough to fill all cells but one.
    int maxCount = 10;               ///< The score that wins.
    COMPONENT(GameSelectFrom, Game, onCorrectAudio, onWrongAudio, onCorrectMessage, onWrongMessage,
              cellsContainer, itemsCorrectContainer, itemsWrongContainer, maxCount)

protected:
    void Init() override;
    void StartGame() override;

private:
    void StartRound();
    Task NextRound(float delay);
    void clearCells();
    /// So many different ones.
    static std::vector<Ref<Object>> getRandomList(std::vector<Ref<Object>> objs, int count);
    /// -1 when it is not among them.
    static int getIndex(const std::vector<Ref<Object>>& objs, Ref<Object> obj);
    void onTap(int id);

    std::vector<Ref<Object>> cells;
    std::vector<Ref<Object>> itemsCorrect, itemsWrong;
    Randomizer rndCorrect;
    Ref<ProgressBar> progress;
    int count = 0;
    bool awaitsPick = false; ///< A round takes only one.
};
