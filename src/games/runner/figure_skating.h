#pragma once

#include "games/runner/skating_game.h"

/// Skating to a pointer that appears anywhere on the free ice, and jumping there.
class GameSkating : public SkatingGame {
public:
    std::vector<Clip> playerJumpClips;
    std::vector<Sound> playerJumpAudios;
    Sound playerFailAudio;
    std::string pointerName = "POINTER";
    float pointerRadius = 50;             ///< Its reach, and the room that it needs.
    Rect rinkRange{-200, -200, 400, 400}; ///< Of the pointer's local position.
    COMPONENT(GameSkating, SkatingGame, playerJumpClips, playerJumpAudios, playerFailAudio, pointerName,
              pointerRadius, rinkRange)

    GameSkating() : SkatingGame(0.5f) {}

protected:
    void Init() override;
    void chooseTarget() override;
    Vec3 targetPosition() const override { return pointer->position(); }
    float reachDistance() const override { return pointerRadius; }
    void StopRound(bool correct) override;

private:
    /// A clear one, unless a hundred draws find none.
    Vec2 drawSpot() const;
    bool isClear(Vec2 pos) const;

    Ref<Object> pointer;
    Randomizer rndPlayerClips;
};
