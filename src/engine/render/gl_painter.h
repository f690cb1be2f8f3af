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

    GlTextures textures;

private:
    struct Program {
        explicit Program(bool cutsOff);
        void use(Vec2 screenSize, float cutoff) const;

        unsigned glName;
        int screenSizeUniform;
        int cutoffUniform;
    };

    /// `corner` is the lower left one, in pixels. The background fills what lies around.
    int paint(const DrawList& list, glm::ivec2 corner = {0, 0});

    Program blending{false};
    Program cutting{true};
    unsigned offscreenFrame = 0;
    unsigned offscreenPixels = 0;
    glm::ivec2 offscreenSize;
};
