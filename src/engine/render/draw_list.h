#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// How some triangles are filled; the fields mean what those of a `Material` do.
struct Paint {
    const Texture* texture = nullptr; ///< Must live until the frame is drawn.
    Color color{};
    float cutoff = 0;
};

/// All triangles of one picture, back to front, in screen pixels from the lower left corner.
/// Neighbours that share a texture and a cutoff join into one batch, whatever their colours.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel tint; ///< Premultiplied.
        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        const Texture* texture;
        std::uint64_t textureRevision;
        float cutoff;
        int indexCount;
        bool operator==(const Batch&) const = default;
    };

    /// Empties the list for a new picture, keeping its memory.
    void begin(Vec2 screenSize);
    void setBackground(Color color) { backdrop = color; }

    /// The mesh's depth is the z that `toScreen` gives its origin. It is left out when that is
    /// negative, or when it is off the screen or fully transparent. Throws for a malformed mesh.
    void addMesh(const Mesh& mesh, const Mat4& toScreen, const Paint& paint);
    /// The texture's (0, 0) is its lower left corner.
    void addRect(Rect area, const Paint& paint, Rect textureArea = {0, 0, 1, 1});
    /// Puts what has been added in order, deepest first; equal depths keep their order.
    void sortByDepth();

    Vec2 screenSize() const { return screen; }
    Color background() const { return backdrop; }
    std::span<const Vertex> vertices() const { return vertexList; }
    std::span<const std::uint32_t> indices() const { return indexList; }
    std::span<const Batch> batches() const { return batchList; }

    /// Equal lists give the same picture.
    bool operator==(const DrawList& other) const;

private:
    /// One mesh, as a batch of its own.
    struct Piece {
        float depth;
        int firstIndex;
        Batch batch;
    };

    /// False, and nothing added, when all lie beyond one edge of the screen.
    bool addVertices(const Mesh& mesh, const Mat4& toScreen, Pixel tint);
    void append(const Batch& batch);

    Vec2 screen;
    Color backdrop;
    std::vector<Batch> batchList;
    std::vector<Vertex> vertexList;
    std::vector<std::uint32_t> indexList;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> spareIndices; ///< Room for the sorting.
};
