#pragma once

#include "engine/render/changed_regions.h"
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
    /// Measures the last painting: paints the list off screen again in the areas that it painted, with
    /// the same batches and depth test, but counts how many times each pixel is painted instead of
    /// colouring it, and returns the mean over the screen. What is painted next is painted whole.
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
    /// Gives the driver the list's vertices and indices, and readies its textures.
    void upload(const DrawList& list);
    /// Onto the canvas, the off-screen picture, where only what has changed is painted again.
    int paint(const DrawList& list);
    /// Clears the area (corner and size, in pixels), and its depth too if asked, and draws in it
    /// alone.
    template <class Draw>
    void inArea(const glm::ivec4& area, bool clearsDepth, Draw&& draw);
    /// Calls `draw(batch, firstByte)` for each of the batches, whose indices begin at `offset`
    /// bytes, that reach into `area`, when one is given.
    template <class Draw>
    void forBatchesIn(std::span<const DrawList::Batch> batches, std::size_t offset,
                      std::optional<glm::ivec4> area, Draw&& draw);
    /// Colours them, blending those that are not opaque.
    void drawBatches(std::span<const DrawList::Batch> batches, Vec2 screenSize, std::size_t offset,
                     std::optional<glm::ivec4> area = {});
    /// Whether a batch is read from one level of its texture, without the shader's lean to the finer.
    static bool isReadSharp(const DrawList::Batch& batch);
    /// Draws the batch, from its texture with its sampling, under the program in use.
    void drawBatch(const DrawList::Batch& batch, std::size_t firstByte);
    /// Paints the list's still layer into its texture, unless that shows it already.
    void paintLayer(const DrawList& list, std::size_t offset);

    std::array<std::optional<Program>, 6> programs;
    unsigned sharpSampler = 0;
    std::array<unsigned, 3> nearestSamplers{}; ///< For each level of mipmaps that a page has.
    CanvasRegions canvas;                      ///< What the canvas shows.
    std::vector<glm::ivec4> paintedAreas;      ///< By the last painting.
    unsigned offscreenFrame = 0;
    unsigned offscreenPixels = 0;
    unsigned offscreenDepth = 0;
    glm::ivec2 offscreenSize;
    unsigned layerFrame = 0;
    unsigned layerTexture = 0;
    glm::ivec2 layerSize{0};
    std::uint64_t layerKey = 0;
};
