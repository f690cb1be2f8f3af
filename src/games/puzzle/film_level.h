#pragma once

#include "flow/game.h"

/// A level that only shows a film. Its play never starts, and it neither wins nor loses: the scene
/// stays until a card or one of its own messages leads away.
class GameVideoPlay : public Game {
public:
    COMPONENT(GameVideoPlay, Game)

protected:
    void Init() override;
    void StartGame() override;
    /// There is nothing to rate in watching a film, so the scene's win is a whole one.
    void winByMessage() override { GameWin(3, ""); }
};
