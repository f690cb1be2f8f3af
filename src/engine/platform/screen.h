#pragma once

#include "engine/base/math.h"

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

/// The surface that the game is drawn on, in real pixels. Its size can change between frames.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    /// Pixels per inch; never 0.
    static float density();
    static Orientation orientation();
    static void keepAwake(bool on);
};
