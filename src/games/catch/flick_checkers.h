#pragma once

#include "games/catch/flick_game.h"
#include "games/common/mistake_counter.h"

/// Checkers played by flicking: a piece of either side that touches the border is off the board.
/// The level is won with the opponent's last piece and lost with the player's.
class GameChapay : public FlickGame {
public:
    Sound onBumpAudio;
    std::string onMyOutMessage;
    std::string progressFailName = "PROGRESS-FAIL";
    COMPONENT(GameChapay, FlickGame, onBumpAudio, onMyOutMessage, progressFailName)

    int currStars() override;

protected:
    void Init() override;
    Ref<FlickPiece> addItem(Object& object, Callback<int> onStop, Callback<int> onOut) override;
    void onItemOut(int id) override;
    void judge() override;

private:
    void onItemBump(int id);
    void losePiece(int id);

    MistakeCounter piecesLost;
};

/// A piece of `GameChapay`. Its bumps are reported in its next step, like its other contacts.
class GameChapay_Item : public FlickPiece {
public:
    COMPONENT(GameChapay_Item, FlickPiece)

    void Init(Callback<int> bump, Callback<int> border, Callback<int> stop, float moveTime, std::string tag);

protected:
    void bumpInto(int /*otherId*/) override { onUpdateAction = onBump; }

private:
    Callback<int> onBump;
};
