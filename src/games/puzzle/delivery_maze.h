#pragma once

#include "games/puzzle/walking_maze.h"

/// One target at a time asks for an item, which the walker fetches. Each item is asked for once, and the
/// last delivery wins. A trace shows the way for the first quarter of them.
///
/// The request is the item's `ObjectInfo`. While an item is carried, its "picture" is at the walker's "hand".
class GameLabirinthDelivery : public GameLabirinth {
public:
    std::string targetContainer = "TARGETS";
    Sound onGiveItemAudio; ///< The next request comes a second after it.
    Sound onGetWrongAudio;
    std::string onAskMessage;
    std::string onGiveMessage;
    COMPONENT(GameLabirinthDelivery, GameLabirinth, targetContainer, onGiveItemAudio, onGetWrongAudio,
              onAskMessage, onGiveMessage)

protected:
    void Init_This() override;
    void StartGame() override;
    void Update_This() override;
    void onGoComplete() override;

private:
    void nextStep();
    Task nextStep(float delay);
    void activateTarget(Ref<Object> target, const std::string& strText, bool active);

    void outTrace();
    void outTrace(Ref<Object> target, float alpha);
    float traceAlpha() const;

    void onTake();
    void onGive();
    void deliver();

    std::vector<Ref<Object>> targets;
    Randomizer rndItem, rndTarget;
    int currTargetIndex = -1; ///< Who asks; -1 between requests.
    int currItemIndex = -1;   ///< What is to be fetched; -1 once it is carried.
    Ref<Object> carriedPicture;
};
