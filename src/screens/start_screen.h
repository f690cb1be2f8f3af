#pragma once

#include "flow/game.h"

/// The title page. Its "button-start" begins the story with its film, or goes on where it was left.
class GameStart : public Game {
public:
    COMPONENT(GameStart, Game)

protected:
    void Init() override;
    void CheckStartInterstitial() override { DownDarkness(); }
    /// Only greets: this screen never counts as started, so it hears no keys.
    void StartGame() override { SoundStartPlay(); }

    /// The story's film, on the first launch.
    std::string closingFilm() const override;

private:
    void onStart();

    bool startGame = false;   ///< The button has been used.
    bool storyBegins = false; ///< No level has been won, and the button was used: the film is due.
};
