#pragma once

#include "games/runner/skating_game.h"

/// Skating to the place that is named in each round, where the skater goes in for a moment.
class GameSkatingPoints : public SkatingGame {
public:
    std::string onStartRoundMessage = "START-ROUND";
    std::vector<Sound> correctAudios;       ///< The skater stays inside for as long as one lasts.
    std::vector<Sound> wrongAudios;         ///< The next round waits for the end of one.
    std::string pointsContainer = "POINTS"; ///< Its children are the places, each with an `ObjectInfo`.
    std::string txtTaskName = "txt-task";
    float pointRadius = 50;
    COMPONENT(GameSkatingPoints, SkatingGame, onStartRoundMessage, correctAudios, wrongAudios,
              pointsContainer, txtTaskName, pointRadius)

    GameSkatingPoints() : SkatingGame(100) {}

protected:
    void Init() override;
    void chooseTarget() override;
    Vec3 targetPosition() const override { return points.at(currPointIndex)->position(); }
    float reachDistance() const override { return pointRadius; }
    void StopRound(bool correct) override;
    bool takesPushes() const override { return isPlaying() && roundStarted(); }

private:
    void correctParams();
    void showTask(const std::string& task);
    void goInside(float seconds);
    void StopRoundComplete(float delay);
    void comeOut();

    std::vector<Ref<Object>> points;
    int currPointIndex = -1;
    Ref<ObjectText> txtTask;
    Randomizer rndCorrectAudios, rndWrongAudios, rndPoints;
    Vec3 playerSpeed; ///< Kept while the skater is inside.
};
