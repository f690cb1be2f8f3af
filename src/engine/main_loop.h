#pragma once

/// Runs frames at the platform's pace and shows them. While the window is hidden the game is
/// paused: nothing is stepped and nothing drawn.
class MainLoop {
public:
    /// Until the player closes the window or the game quits.
    void run();
    /// One turn of `run`. False when it was the last; the components have then been told.
    bool turn();

private:
    void setPaused(bool hidden);

    bool paused = false;
};
