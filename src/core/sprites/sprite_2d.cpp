/*
 * Builds the quad from the sprite's fields, or on a resize replaces its corners alone.
 */
#include "core/sprites/sprite_2d.h"

REGISTER_COMPONENT(Sprite2D);

void Sprite2D::Redraw() {
    filter().mesh = CreateMesh(size, zero, textureCoords);
}

void Sprite2D::setSize(float w, float h) {
    size = {w, h};
    auto& vertices = filter().mesh.vertices;
    if (vertices.empty())
        return; // It is made at the start, at this size.
    // `CreateMesh` knows nothing of depth, so that of the first corner is carried over to all the
    // new ones.
    const float depth = vertices.front().z;
    vertices = CreateMesh(size, zero, textureCoords).vertices;
    for (Vec3& vertex : vertices)
        vertex.z = depth;
}
