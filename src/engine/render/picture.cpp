/*
 * Finds components by the interfaces they implement, and measures pictures by their meshes. A
 * tree's box grows from the bounds of its renderers' objects, taken to the world corner by corner.
 * Measuring may first have a mesh built, so it can change an object passed as const.
 */
#include "engine/render/picture.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace {

template <class Interface>
Interface* findImplementer(const Object& object) {
    // The first match in the list's order wins.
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
    // Must precede the look at the filter, or a mesh not yet built would count as no picture.
    if (auto* builder = findImplementer<MeshBuilder>(object))
        builder->ensureMesh();
    const Ref<MeshFilter> filter = object.get<MeshFilter>();
    if (!filter || filter->mesh.empty())
        return {};
    return filter->mesh.bounds();
}

std::optional<Rect> shownBox(const Object& top, bool switchedOffToo) {
    std::optional<Rect> box;
    for (const Ref<MeshRenderer>& renderer : top.getInTree<MeshRenderer>()) {
        const bool counts = switchedOffToo || renderer->isEnabled();
        const auto bounds = counts ? pictureBounds(renderer->object()) : std::nullopt;
        if (!bounds)
            continue;
        // All four are needed: once turned, the box may have any of them outermost.
        for (const Vec2& corner :
             {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, -0.5f)}) {
            const Vec3 point = renderer->object().toWorld(bounds->centre + bounds->size * Vec3(corner, 0));
            if (!box) {
                box = Rect{point.x, point.y, 0, 0};
                continue;
            }
            // Both far sides are taken before x and y move: a box from 2 to 5 that meets a point
            // at 1 keeps its right at 5 and becomes 4 wide.
            const float right = std::max(box->x + box->width, point.x);
            const float high = std::max(box->y + box->height, point.y);
            box->x = std::min(box->x, point.x);
            box->y = std::min(box->y, point.y);
            box->width = right - box->x;
            box->height = high - box->y;
        }
    }
    return box;
}
