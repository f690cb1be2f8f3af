#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// A scene file gives a mesh as the rectangle [x, y, width, height].
void readField(const Data& data, Mesh& mesh, const Object* owner);

/// The shape that the object's `MeshRenderer` paints. The mesh belongs to this object alone: it is
/// copied with it and freed with it.
class MeshFilter final : public Component {
public:
    Mesh mesh;
    COMPONENT(MeshFilter, Component, mesh)
};
