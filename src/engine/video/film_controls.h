#pragma once

#include "engine/render/texture.h"

#include <optional>

class DrawList;

/// The wordless controls over a film: pause or go on, leave, and a bar to move about with.
class FilmControls {
public:
    /// What the viewer asks for in this frame.
    struct Wish {
        bool leave = false;
        bool togglePause = false;
        std::optional<float> goTo; ///< A share of the film's length.
    };

    // In screen pixels.
    static Rect pauseButton();
    static Rect leaveButton();
    static Rect bar();

    FilmControls();

    Wish read();
    void draw(DrawList& list, bool paused, float shareShown) const;

private:
    FilmControls(Asset<Texture> pause, Asset<Texture> play, Asset<Texture> leave, Asset<Texture> knob);

    Asset<Texture> pauseIcon, playIcon, leaveIcon, knob;
    bool dragging = false;
};
