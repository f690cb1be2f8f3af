#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl_textures.h"

#include <array>
#include <optional>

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
    /// Paints the list off screen as the last painting did, in the areas that it painted, but counts
    /// how many times each pixel is painted instead of colouring it: the mean over the screen. For
    /// measuring; what is painted next is painted whole.
    double countPaintedPixels(const DrawList& list);
    /// The share of the screen that the last painting painted again. For measuring.
    double paintedShare() const;

    GlTextures textures;

private:
    /// What a fragment shader does besides colouring by the texture.
    enum class Shading { plain, cutting, counting };

    struct Program {
        /// `sharp` leaves the mipmaps alone, for textures drawn at their size or larger.
        Program(Shading shading, bool sharp);
        void use(Vec2 screenSize, float cutoff) const;

        unsigned glName;
        int screenSizeUniform;
        int cutoffUniform;
    };

    void bindOffscreen(glm::ivec2 size);
    /// Made when first needed: each takes the driver a few milliseconds.
    const Program& program(Shading shading, bool sharp);
    /// Onto the canvas, the off-screen picture, where only what has changed is painted again.
    int paint(const DrawList& list, bool counts);
    /// Corners and sizes, in pixels, of what differs from what the canvas holds.
    std::vector<glm::ivec4> changedAreas(const DrawList& list) const;
    void remember(const DrawList& list);
    void setDrawing(const DrawList::Batch& batch, bool counts) const;
    /// Draws batches whose indices begin at `offset` bytes.
    /// Of those in `area` (corner and size, in pixels), when one is given.
    std::size_t draw(std::span<const DrawList::Batch> batches, Vec2 screenSize, std::size_t offset,
                     bool counts, std::optional<glm::ivec4> area = {});
    /// Paints the list's still layer into its texture, unless that shows it already.
    void paintLayer(const DrawList& list, std::size_t offset);

    std::array<std::optional<Program>, 6> programs;
    unsigned sharpSampler = 0;
    std::array<unsigned, 3> nearestSamplers{}; ///< For each level of mipmaps that a page has.
    /// What the canvas shows; nothing when that is unknown.
    struct CanvasHolds {
        Color background;
        std::vector<DrawList::Region> regions; ///< By fingerprint.
    };
    std::optional<CanvasHolds> canvasHolds;
    std::vector<glm::ivec4> paintedAreas; ///< By the last painting.
    unsigned offscreenFrame = 0;
    unsigned offscreenPixels = 0;
    unsigned offscreenDepth = 0;
    glm::ivec2 offscreenSize;
    unsigned layerFrame = 0;
    unsigned layerTexture = 0;
    glm::ivec2 layerSize{0};
    std::uint64_t layerKey = 0;
};
