#pragma once

#include "engine/render/draw_pieces.h"

#include <vector>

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

/// Finds what of a picture may be painted once into a still layer, which later pictures show in its
/// place until some of it changes: of the runs of meshes, one after the other, that have kept still
/// for 10 pictures or more, the one that saves most painting, if that saves a quarter of the screen.
class StillLayerFinder {
public:
    /// Takes the pieces, in the order of drawing, of a picture of the screen's size; `stillness` must
    /// be the same for every picture. Where it finds a layer, it marks the run's pieces as in it, puts
    /// after them a piece that shows the layer at the depth of their front mesh, and, where a mesh of
    /// the run is opaque, an opaque piece of the layer there; their vertices and indices go to the
    /// lists. Returns the layer without batches; with a key of 0 for none.
    DrawLayer find(std::vector<DrawPiece>& pieces, std::vector<DrawVertex>& vertices,
                   std::vector<std::uint32_t>& indices, Stillness& stillness, Vec2 screen);

private:
    /// Adds opaque pieces that show the layer where the run's meshes from `firstPiece` to `endPiece`
    /// have theirs, after the piece that shows it.
    void showOpaqueLayer(const DrawLayer& layer, std::vector<DrawPiece>& pieces,
                         std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices,
                         std::size_t firstPiece, std::size_t endPiece, const DrawPiece& shown);

    std::vector<DrawPiece> layerParts; ///< Room for the opaque pieces of the layer.
};
