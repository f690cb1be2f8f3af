#pragma once

#include "flow/game.h"
#include "games/common/mistake_counter.h"

/// Four hills of earth keep growing around a digger, and one that reaches the top is a mistake; all of
/// them at the top at once lose the level. When their supply of earth is used up, digging them all
/// flat wins.
///
/// Hills and their indicators are progress bars. By the numbers in their names they stand at the lower
/// left, the upper left, the upper right and the lower right.
class GameMoxtable : public Game {
public:
    std::string persName = "MOX"; ///< The digger, who faces right.
    Clip clipUp;                  ///< A dig at an upper hill. It takes effect when the clip ends.
    Clip clipDown;
    std::vector<Sound> onActionAudios;
    Sound onOverfillAudio;
    std::string onOverfillMessage;
    std::string onFillMessage; ///< The hills have stopped growing.
    std::string hillsContainer = "HILLS";
    std::string indicatorsContainer = "INDICATORS";
    int maxHillsHeight = -1;     ///< In bar units; below 0, the number of an indicator's children.
    float growSpeed = 0.05f;     ///< A share of the full height in each second.
    float decreaseHeight = 0.2f; ///< The share of the full height that one dig removes.
    float maxTotalValue = 100;   ///< Bar units that all hills grow together.
    int maxFailCount = 3;
    COMPONENT(GameMoxtable, Game, persName, clipUp, clipDown, onActionAudios, onOverfillAudio,
              onOverfillMessage, onFillMessage, hillsContainer, indicatorsContainer, maxHillsHeight,
              growSpeed, decreaseHeight, maxTotalValue, maxFailCount)

    int currStars() override { return mistakes.stars(); }
    /// The share that a dig removes now: more after losses in a row, once stars have been lost.
    float getDecreaseHeight();

protected:
    void Init() override;
    void Update_This() override;

private:
    enum class Side { left, right };

    struct Hill {
        Ref<ProgressBar> heap;
        Ref<ProgressBar> indicator;
        float height = 0;

        void setHeight(float newHeight);
    };

    void correctParams();
    void setUpHills();
    void grow(Hill& hill);
    void overfill(const Hill& hill);

    void onLeftDown() { playAction(clipDown, Side::left, 0); }
    void onLeftUp() { playAction(clipUp, Side::left, 1); }
    void onRightUp() { playAction(clipUp, Side::right, 2); }
    void onRightDown() { playAction(clipDown, Side::right, 3); }
    void playAction(const Clip& clip, Side side, int hillIndex);
    Task stopAction(float delay, int hillIndex);
    void decreaseHill(int index);
    void checkWin();

    Ref<ClipPlayer> pers;
    std::vector<Hill> hills;
    Ref<ProgressBar> progress;
    MistakeCounter mistakes;
    Randomizer rndAudio;
    float totalValue = 0; ///< The growth that is still to come.
    float decreaseHeightRate = 0;
    bool busy = false;
    bool filled = false;
};
