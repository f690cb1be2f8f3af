#pragma once

#include "flow/game.h"

class ProgressBar;

/// The player taps whatever hides in a picture. Objects tagged "OBSTACLE" are traps, and a player
/// who finds nothing for a while gets a hint. The stars go by the clock.
class GameHiddenObject : public Game {
public:
    std::string itemsContainer = "ITEMS";
    std::vector<Sound> onFoundAudios;
    Sound onObstacleAudio;
    std::string onFoundMessage;
    int maxFailCount = 3;    ///< Taps on traps that lose the level.
    float helpDelay = 15;    ///< Seconds without a find before the hint.
    Ref<Object> helpPointer; ///< Without one, the hint makes the object pulse.
    COMPONENT(GameHiddenObject, Game, itemsContainer, onFoundAudios, onObstacleAudio, onFoundMessage,
              maxFailCount, helpDelay, helpPointer)

    float getHelpDelay() const { return helpDelay; }

protected:
    void Init() override;
    void Update_This() override { CheckHelp(); }

private:
    /// -1 when there is none.
    int getItemIndex(int id) const;
    void onTapItem(int id);
    void springTrap(Ref<Object> trap);
    void discover(Ref<Object> item);
    void SetProgress(Ref<Object> obj);
    Task onFinish(float delay);

    void CheckHelp();
    void HelpOn(bool on);
    void showHint();
    void hideHint();

    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressFail; ///< Optional.
    std::vector<Ref<Object>> items;
    int count = 0;
    int maxCount = 0; ///< The objects that are no traps.
    int failCount = 0;
    Randomizer rnd;
    float lastFoundTime = -1;
    bool helpOn = false;
};
