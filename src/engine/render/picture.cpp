#include "engine/render/picture.h"

#include "engine/render/mesh_filter.h"
#include "engine/scene/object.h"

namespace {

template <class Interface>
Interface* findImplementer(const Object& object) {
    for (const Ref<Component>& component : object.getAll<Component>())
        if (auto* match = dynamic_cast<Interface*>(component.get()))
            return match;
    return nullptr;
}

} // namespace

PictureHolder* PictureHolder::of(const Object& object) {
    return findImplementer<PictureHolder>(object);
}

std::optional<Mesh::Bounds> pictureBounds(const Object& object) {
    if (auto* builder = findImplementer<MeshBuilder>(object))
        builder->ensureMesh();
    const Ref<MeshFilter> filter = object.get<MeshFilter>();
    if (!filter || filter->mesh.empty())
        return {};
    return filter->mesh.bounds();
}
