#pragma once

#include "engine/render/batching.h"
#include "engine/render/depth_order.h"
#include "engine/render/draw_pieces.h"
#include "engine/render/known_quads.h"
#include "engine/render/mesh.h"
#include "engine/render/screen_placement.h"
#include "engine/render/shape_trimming.h"
#include "engine/render/still_layer.h"

/// How some triangles are filled; the fields mean what those of a `Material` do.
struct Paint {
    const Texture* texture = nullptr; ///< Must live until the frame is drawn.
    Color color{};
    float cutoff = 0;
    /// The same for the same thing from one picture to the next, such as the component that draws
    /// it, or nothing. What lies in front of a thing knows it by this, so that it is not painted
    /// again merely because the thing behind it moved or changed.
    const void* owner = nullptr;
};

/// All triangles of one picture, in screen pixels from the lower left corner. Neighbours that share
/// a texture, a cutoff and a way of sampling join into one batch, whatever their colours.
///
/// A picture from an atlas is drawn only where its shape lies, and where it is surely opaque it is
/// drawn apart: such batches come first, front to back, and write the depth of their mesh, so that
/// what they hide is never painted. The others follow back to front, blended, behind the depth test.
/// The result is what painting every mesh in order would give.
///
/// Meshes that have looked the same for a while, one after the other, may be painted once into a
/// still layer, which each picture then shows in their place until one of them changes.
///
/// The list collects the meshes, places their vertices and gives each its fingerprint; its parts do
/// the rest: `KnownQuads` keeps what a quad's texture coordinates tell, the pixel snapping moves a
/// quad onto the pixels, `ShapeTrimmer` cuts a picture to its shape, `DepthOrder` orders the pieces,
/// `StillLayerFinder` finds the layer, `listRegions` lists the regions and `Batcher` the batches.
class DrawList {
public:
    /// Beyond this many meshes in a picture, none has an opaque part drawn apart.
    static constexpr int mostMeshesInDepth = 60000;

    using Vertex = DrawVertex;
    using Point = DrawPoint;
    using Batch = DrawBatch;
    using Layer = DrawLayer;
    using Region = DrawRegion;
    using Stillness = ::Stillness;
    static constexpr float unsetDepth = DrawVertex::unsetDepth;

    /// Empties the list for a new picture, keeping its memory.
    void begin(Vec2 screenSize);
    void setBackground(Color color) { backdrop = color; }

    /// The mesh's depth is that of its origin on the screen. It is left out when that is negative, or
    /// when it is off the screen or fully transparent. Throws for a malformed mesh.
    void addMesh(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint);
    /// The texture's (0, 0) is its lower left corner.
    void addRect(Rect area, const Paint& paint, Rect textureArea = {0, 0, 1, 1});
    /// Puts what has been added in order, deepest first; equal depths keep their order. What is
    /// added later is drawn in front.
    void sortByDepth() { depthOrder.sort(pieces); }
    /// Makes the batches, in the order of drawing, once all has been added; what reads them needs it.
    /// With `stillness`, which must be the same for every picture, meshes that keep still may go into
    /// the layer.
    void finish(Stillness* stillness = nullptr);
    /// True when some batch is opaque.
    bool hasOpaque() const { return batcher.opaqueCount() > 0; }

    Vec2 screenSize() const { return screen; }
    Color background() const { return backdrop; }
    std::span<const Vertex> vertices() const { return vertexList; }
    std::span<const std::uint32_t> indices() const { return indexList; }
    std::span<const Batch> batches() const { return batcher.batches(); }
    const Layer& layer() const { return stillLayer; }
    /// One for each mesh, in the order of drawing, and one for the layer in place of its meshes. A
    /// picture differs from another only within the regions that the other lacks, and its own.
    std::span<const Region> regions() const { return regionList; }

    /// Equal lists give the same picture.
    bool operator==(const DrawList& other) const;

private:
    /// Any other mesh in front of the screen; the tint is premultiplied.
    void addAnyMesh(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint);
    /// A mesh with a texture whose triangles are those of `Mesh::quad`; the tint is premultiplied.
    void addQuad(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint,
                 std::size_t slot);
    /// Of the screen, for a parallelogram with these corners.
    float shareOf(Vec2 corner, Vec2 next, Vec2 previous) const;
    /// False, and nothing added, when all lie beyond one edge of the screen.
    bool addVertices(const Mesh& mesh, const ScreenPlacement& toScreen, Pixel tint);
    /// Of the indices from `firstIndex` on, unless there are none.
    void addPiece(float depth, int firstVertex, std::size_t firstIndex, const Batch& batch, const void* owner,
                  std::uint64_t fingerprint);
    /// Adds the pieces of a mesh cut to its shape, whose indices the trimmer has left.
    void addTrimmedPieces(float depth, std::uint32_t firstVertex, const Batch& batch, const void* owner,
                          std::uint64_t fingerprint);

    Vec2 screen;
    Color backdrop;
    int meshCount = 0;
    std::size_t meshesAdded = 0; ///< Also those left out.
    std::vector<Vertex> vertexList;
    std::vector<std::uint32_t> indexList;
    std::vector<DrawPiece> pieces;
    Vec2 meshLow{0}, meshHigh{0}; ///< Of the mesh that was added last.
    Layer stillLayer;
    std::vector<Region> regionList;

    KnownQuads knownQuads;
    ShapeTrimmer trimmer;
    DepthOrder depthOrder;
    StillLayerFinder stillLayerFinder;
    Batcher batcher;
};
