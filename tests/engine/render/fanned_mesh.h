#pragma once

#include "engine/render/mesh.h"

/// The same rectangle as `Mesh::quad` in four triangles around its middle, which the draw list takes
/// as any mesh and draws as it is: never cut to a shape nor snapped to the pixels.
inline Mesh fanned(Rect area, Rect textureArea) {
    Mesh mesh = Mesh::quad(area, textureArea);
    mesh.vertices.push_back((mesh.vertices[0] + mesh.vertices[2]) / 2.0f);
    mesh.uvs.push_back((mesh.uvs[0] + mesh.uvs[2]) / 2.0f);
    mesh.triangles = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    return mesh;
}
