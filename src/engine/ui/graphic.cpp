/*
 * Keeps the meshes of images and raw textures in step with their rectangles. The base class
 * switches the renderer and calls refresh(), in which each widget rebuilds its mesh. ImageWidget
 * takes the sprite's quad from the mesh it shares with the sprite, and puts slices in its place.
 */
#include "engine/ui/graphic.h"

#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "engine/ui/widget_rect.h"

REGISTER_COMPONENT(Graphic);
REGISTER_COMPONENT(ImageWidget);
REGISTER_COMPONENT(RawImage);

namespace {

constexpr int cuts = 4; ///< Lines each way that part a picture into nine.

/// Where the lines lie along a side, from 0 to 1.
std::array<float, cuts> cutsAlong(float length, float border) {
    // A length of 100 and a border of 10 give 0, 0.1, 0.9 and 1. The cap of a half keeps the lines
    // in order when two borders are longer than the side.
    const float share = length > 0 ? std::min(border / length, 0.5f) : 0;
    return {0, share, 1 - share, 1};
}

Mesh nineSlices(const Mesh& quad, Rect area, float border) {
    const Vec2 drawn = quad.bounds().size;
    // Positions use the widget's size and uvs the sprite's own, which is why borders keep their
    // size while the middle stretches.
    const auto xs = cutsAlong(area.width, border), ys = cutsAlong(area.height, border);
    const auto us = cutsAlong(drawn.x, border), vs = cutsAlong(drawn.y, border);
    const Vec2 across = quad.uvs[3] - quad.uvs[0], up = quad.uvs[1] - quad.uvs[0];

    Mesh slices;
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            slices.vertices.emplace_back(area.x + xs[column] * area.width, area.y + ys[row] * area.height, 0);
            slices.uvs.push_back(quad.uvs[0] + us[column] * across + vs[row] * up);
            // Each point past the first row and column closes a cell with two triangles: the point
            // itself, 1 back, 4 back and 5 back are its corners.
            if (row > 0 && column > 0)
                for (const int back : {cuts + 1, 1, 0, cuts + 1, 0, cuts})
                    slices.triangles.push_back(row * cuts + column - back);
        }
    }
    return slices;
}

Rect fittedInto(Rect area, Vec2 shape) {
    // A square shape of 50 in an area of 200 by 100 is scaled by 2, the smaller ratio, and gets 50
    // free on either side.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.centre() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

MeshRenderer& Graphic::renderer() const {
    return *object().getOrAdd<MeshRenderer>();
}

Mesh& Graphic::mesh() const {
    return object().getOrAdd<MeshFilter>()->mesh;
}

void Graphic::whenEnabled() {
    renderer().setEnabled(true);
    // Before the start there is nothing to do, as whenStarted() makes the first refresh.
    if (hasStarted())
        refresh();
}

void Graphic::whenDisabled() {
    // Uses get() so that no renderer is added on the way out, and leaves the renderer alone if
    // this widget itself is still enabled.
    if (const Ref<MeshRenderer> painter = object().get<MeshRenderer>(); painter && !isEnabled())
        painter->setEnabled(false);
}

void ImageWidget::refresh() {
    // A quad is never this widget's work, so the sprite has shown a new picture.
    if (pictureBounds(object()) && mesh().vertices.size() == 4)
        picture = mesh();
    mesh() = nineSlices(picture, WidgetRect::of(object()), border);
}

void ImageWidget::copyStateFrom(const Component& original) {
    // The mesh of a widget in use holds slices, from which a copy could not get the quad back.
    picture = static_cast<const ImageWidget&>(original).picture;
}

void RawImage::setTexture(Asset<Texture> shown) {
    texture = std::move(shown);
    refresh();
}

void RawImage::refresh() {
    renderer().setTexture(texture);
    const Rect area = WidgetRect::of(object());
    if (texture && texture->width() > 0)
        mesh() = Mesh::quad(keepAspect ? fittedInto(area, texture->size()) : area);
    else
        mesh().clear();
}
