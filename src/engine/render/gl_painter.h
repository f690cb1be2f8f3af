#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl_textures.h"

/// Turns draw lists into GL calls. It needs a current context, and what it makes lives as long as
/// that does.
class GlPainter {
public:
    GlPainter();

    /// Both return the number of draw calls.
    int paintWindow(const DrawList& list);
    int paintOffscreen(const DrawList& list);
    void finish() const;
    /// What `paintOffscreen` painted last.
    Image readOffscreen() const;
    /// Paints the list off screen as `paintOffscreen` does, but counts how many times each pixel
    /// is painted instead of colouring it: the mean over the screen. For measuring.
    double countPaintedPixels(const DrawList& list);

    GlTextures textures;

private:
    struct Program {
        Program(bool cutsOff, bool counts = false);
        void use(Vec2 screenSize, float cutoff) const;

        unsigned glName;
        int screenSizeUniform;
        int cutoffUniform;
    };

    void bindOffscreen(glm::ivec2 size);
    /// `corner` is the lower left one, in pixels. The background fills what lies around. `only`
    /// paints every batch in its own way.
    int paint(const DrawList& list, glm::ivec2 corner = {0, 0}, const Program* only = nullptr);

    Program blending{false};
    Program cutting{true};
    Program counting{false, true};
    unsigned offscreenFrame = 0;
    unsigned offscreenPixels = 0;
    glm::ivec2 offscreenSize;
};
