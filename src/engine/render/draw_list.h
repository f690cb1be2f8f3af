#pragma once

#include "engine/base/polygon.h"
#include "engine/render/frame_cache.h"
#include "engine/render/mesh.h"
#include "engine/render/screen_placement.h"

#include <type_traits>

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
class DrawList {
public:
    /// Beyond this many meshes in a picture, none has an opaque part drawn apart.
    static constexpr int mostMeshesInDepth = 60000;

    struct Vertex {
        Vec2 position;
        float depth; ///< From 0 in front to 1 at the back: the mesh's place in the order.
        Vec2 uv;
        Pixel tint; ///< Premultiplied.
        bool operator==(const Vertex&) const = default;
    };
    /// The depth of a vertex until its mesh's place in the order is known, which a picture painted
    /// without the depth test never needs: within the range, where no painter cuts a triangle off.
    static constexpr float unsetDepth = 0.5f;

    /// A point of the screen, in pixels, kept as two plain numbers. Unlike a `Vec2`, to which the
    /// build gives constructors of its own, it copies as bytes do, and so do the lists that hold it.
    struct Point {
        float x, y;
        Point(Vec2 point = {}) : x(point.x), y(point.y) {}
        Point(float across, float up) : x(across), y(up) {}
        operator Vec2() const { return {x, y}; }
        bool operator==(const Point&) const = default;
    };

    struct Batch {
        const Texture* texture;
        std::uint64_t textureRevision;
        float cutoff;
        int indexCount;
        /// Drawn at its texture's own size or larger, so that mipmaps would change nothing.
        bool magnified = false;
        /// Its pixels are all opaque: drawn unblended, writing the depth.
        bool opaque = false;
        /// Shows the still layer, whose texture the painter keeps.
        bool showsLayer = false;
        static constexpr std::int8_t noTexelLevel = -1;
        /// The level of mipmaps, 0 for the texture itself, of which each texel lies exactly on a pixel,
        /// so that a pixel's nearest texel there is its colour; `noTexelLevel` for none.
        std::int8_t texelLevel = noTexelLevel;
        /// Holds its pieces' boxes on the screen, in pixels, once the list is finished.
        Point low{Vec2(std::numeric_limits<float>::max())}, high{Vec2(std::numeric_limits<float>::lowest())};
        bool operator==(const Batch&) const = default;
    };

    /// Meshes painted once and then shown as one picture, from the bottom left corner `low` to `high`
    /// in whole pixels. Its batches are blended over a transparent picture of that size.
    struct Layer {
        std::uint64_t key = 0; ///< Changes with what it shows; 0 for no layer.
        glm::ivec2 low{0}, high{0};
        std::span<const Batch> batches; ///< Their indices follow those of the list's own.
        bool operator==(const Layer& other) const { return key == other.key; }
    };

    /// What a mesh looks like, with the mesh just below it, and the box around it on the screen.
    struct Region {
        std::uint64_t fingerprint;
        Vec2 low, high;
    };

    /// Remembers for how many pictures each mesh has looked the same, in the same place of the order.
    class Stillness {
    public:
        /// Returns how many pictures in a row, including this one, have had a mesh like this.
        int add(std::uint64_t fingerprint);
        /// Ends the picture.
        void next();

    private:
        struct Seen {
            std::uint64_t fingerprint = 0;
            int count = 0;
        };
        std::vector<Seen> previous, present; ///< In the order of drawing.
    };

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
    void sortByDepth();
    /// Makes the batches, in the order of drawing, once all has been added; what reads them needs it.
    /// With `stillness`, which must be the same for every picture, meshes that keep still may go into
    /// the layer.
    void finish(Stillness* stillness = nullptr);
    /// True when some batch is opaque.
    bool hasOpaque() const { return opaqueBatches > 0; }

    Vec2 screenSize() const { return screen; }
    Color background() const { return backdrop; }
    std::span<const Vertex> vertices() const { return vertexList; }
    std::span<const std::uint32_t> indices() const { return indexList; }
    std::span<const Batch> batches() const { return batchList; }
    const Layer& layer() const { return stillLayer; }
    /// One for each mesh, in the order of drawing, and one for the layer in place of its meshes. A
    /// picture differs from another only within the regions that the other lacks, and its own.
    std::span<const Region> regions() const { return regionList; }

    /// Equal lists give the same picture.
    bool operator==(const DrawList& other) const;

    /// How a rectangle's texture coordinates map to the screen: `corner + axes * (uv - cornerUv)`.
    struct Mapping {
        Vec2 corner, cornerUv;
        glm::mat2 axes;

        Vec2 operator()(Vec2 uv) const { return corner + axes * (uv - cornerUv); }
    };
    /// The texture's side of it: from coordinates to a quad's own axes, the inverse of theirs.
    struct UvAxes {
        Vec2 corner;
        glm::mat2 inverse;
    };

private:
    /// A mesh's triangles that are drawn in one way, as a batch of their own.
    struct Piece {
        float depth;
        int mesh; ///< Counts the meshes in the order they were added.
        int firstIndex;
        int firstVertex, vertexCount;
        bool inLayer = false;
        /// Its box is the mesh's on the screen, which starts that of the batch that it joins.
        Batch batch;
        /// Of its mesh.
        std::uint64_t fingerprint = 0;
        std::uintptr_t owner = 0; ///< Of its mesh, or 0.
        /// Unblended, with the depth test; those in the layer show through it.
        bool isDrawnOpaque() const { return batch.opaque && !inLayer; }
        bool isDrawnBlended() const { return !batch.opaque && !inLayer; }
    };
    // Sorting moves every piece in each picture.
    static_assert(std::is_trivially_copyable_v<Piece>);

    /// What the texture coordinates of a quad, a rectangle of a picture as most are, tell of it, which
    /// holds from one picture to the next while they, the texture and the frame cache's layout do.
    struct KnownQuad {
        std::array<Vec2, 4> uvs{}; ///< The mesh's own.
        const Texture* texture = nullptr;
        std::uint64_t revision = 0; ///< Of the texture.
        FrameCache::Place place;
        std::array<Vec2, 4> placedUvs{}; ///< On the place's texture.
        std::optional<UvAxes> uvAxes;    ///< None when they are no parallelogram.
        int layout = -1;                 ///< Of the frame cache.
        /// A step of a texel across the texture and one up it, in the quad's own axes.
        glm::mat2 texelSteps{1};
        std::uint64_t fingerprint = 0; ///< Of the place's texture and the placed coordinates.
        /// The quad as it was last cut to its frame's shape, which it is again while what the cutting
        /// takes stays the same: cutting a large picture into its columns costs more than the rest of
        /// its listing. The cut lies in the texture, so a quad that moves, turns, scales or fades
        /// only places its kept vertices anew.
        struct Trim {
            std::array<Vec2, 4> corners{}; ///< Where the vertices were placed for.
            Pixel tint{};
            bool mayBeSolid = false;
            float solidInset = 0;
            bool upright = false; ///< Its sides run along the screen's.
            /// With the texture's own coordinates, not yet placed.
            std::vector<Vertex> vertices;
            /// Counted from its first vertex.
            std::vector<std::uint32_t> shapeIndices, solidIndices;
        };
        /// None until it is cut, and again when the frame changes. Apart, since every picture reads
        /// the rest of the quads' in turn, and few are ever cut.
        std::unique_ptr<Trim> trim;
    };

    /// Where a quad drawn upright or mirrored is drawn at its texture's own size, or at a half or a
    /// quarter of it, moves its corners by up to half a pixel so that the texels of that level of
    /// mipmaps fall on the pixels, and returns the level; else `Batch::noTexelLevel`. A picture drawn
    /// so loses nothing, and is read from its nearest texels alone. `perTexel` maps a step of a texel
    /// across the texture and one up it to pixels.
    static int alignToPixels(const KnownQuad& known, const Texture& texture, const glm::mat2& perTexel,
                             std::array<Vec2, 4>& corners);
    /// Any other mesh in front of the screen; the tint is premultiplied.
    void addAnyMesh(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint);
    /// A mesh with a texture whose triangles are those of `Mesh::quad`; the tint is premultiplied.
    void addQuad(const Mesh& mesh, const ScreenPlacement& toScreen, const Paint& paint, Pixel tint,
                 std::size_t slot);
    /// Of the screen, for a parallelogram with these corners.
    float shareOf(Vec2 corner, Vec2 next, Vec2 previous) const;
    /// Adds the pieces of a mesh cut to its shape, whose indices `trimToShape` has left.
    void addTrimmedPieces(float depth, std::uint32_t firstVertex, const Batch& batch, const void* owner,
                          std::uint64_t fingerprint);
    /// What the mesh added in this place of the order in the last picture left known, brought up to
    /// date for this one.
    KnownQuad& knowQuad(std::size_t slot, const Mesh& mesh, const Texture& texture);
    /// Cuts the quad whose corners, with the texture's own coordinates, start at `firstVertex` to its
    /// shape as `trimToShape` does, or takes the cut that it made last, if that had the same inputs.
    void trimQuad(KnownQuad& known, const Mapping& mapping, const Texture& atlas, std::uint32_t firstVertex,
                  bool mayBeSolid, float solidInset);
    /// False, and nothing added, when all lie beyond one edge of the screen.
    bool addVertices(const Mesh& mesh, const ScreenPlacement& toScreen, Pixel tint);
    /// Replaces the vertices of a rectangle of an atlas's frame, from `firstVertex` on, by those of
    /// its shape, whose triangles go to `shapeIndices`, and of its solid areas, to `solidIndices`.
    /// Those are narrowed by `solidInset` atlas pixels on every side.
    void trimToShape(const Mapping& mapping, const Texture& atlas, const FrameFile::Shape& shape,
                     std::uint32_t firstVertex, bool mayBeSolid, float solidInset);
    /// Of the indices from `firstIndex` on, unless there are none.
    void addPiece(float depth, int firstVertex, std::size_t firstIndex, const Batch& batch, const void* owner,
                  std::uint64_t fingerprint);
    void append(const Piece& piece, std::vector<Batch>& batches);
    /// Chooses the longest run of meshes that have kept still, if it saves painting, and puts a
    /// piece that shows the layer before them.
    void findStillLayer(Stillness& stillness);
    /// Adds opaque pieces that show the layer where the run's meshes from `firstPiece` to `endPiece`
    /// have theirs, after the piece that shows it.
    void showOpaqueLayer(std::size_t firstPiece, std::size_t endPiece, const Piece& shown);

    /// Sets each vertex's depth from its mesh's place among all, and lists the regions.
    void setDepthsAndListRegions();

    Vec2 screen;
    Color backdrop;
    int meshCount = 0;
    std::size_t meshesAdded = 0; ///< Also those left out.
    int opaqueBatches = 0;
    std::vector<Batch> batchList;
    std::vector<Vertex> vertexList;
    std::vector<std::uint32_t> indexList;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> spareIndices; ///< Room for the sorting.
    std::size_t placedIndices = 0;           ///< Of those, by `append`.
    std::vector<std::uint32_t> depthOrder;   ///< Of the pieces, by depth, in the last sorting.
    /// Room for putting them in that order: for each place, the piece that is to come there, or the
    /// place itself once it has its piece.
    std::vector<std::uint32_t> unplaced;
    std::vector<std::uint32_t> shapeIndices, solidIndices;
    std::vector<Rect> solids;       ///< Room for those of a frame, narrowed.
    std::vector<Piece> solidPieces; ///< Room for ordering the opaque ones.
    Layer stillLayer;
    std::vector<Batch> layerBatches;
    std::vector<Piece> layerParts; ///< Room for the opaque pieces of the layer.
    std::vector<Region> regionList;
    std::vector<KnownQuad> knownQuads; ///< By the place of their mesh in the order of adding.
    Vec2 meshLow{0}, meshHigh{0};      ///< Of the mesh that was added last.
    /// Room for cutting a rectangle to a frame's shape, kept between meshes.
    Polygon clipQuad, clipped, clipSpare;
    /// Room for the blended parts of a frame's columns, and where each column's begin.
    std::vector<Rect> coverParts;
    std::vector<std::uint32_t> firstCoverPart;
};
