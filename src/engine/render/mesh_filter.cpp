/*
 * Reads a scene's rectangle as a quad spanning the whole texture.
 */
#include "engine/render/mesh_filter.h"

REGISTER_COMPONENT(MeshFilter);

void readField(const Data& data, Mesh& mesh, const Object*) {
    mesh = Mesh::quad(readAs<Rect>(data));
}
