/*
 * Does its work once, on creation: it lifts the children onto the profile, samples the ground
 * line, lays one slab collider between each two samples, and draws the picture as a strip over the
 * same samples. The lifting has to come first, since the slabs and the turf become children too
 * and already stand at their final height.
 */
#include "games/common/hillside.h"

#include "engine/base/plane.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(Hillside);

void Hillside::whenCreated() {
    // A copy arrives with shaped set, so nothing is lifted or laid a second time. One point alone
    // makes no line.
    if (shaped || profile.size() < 2)
        return;
    for (const Ref<Object>& thing : object().children())
        thing->setLocalY(thing->localPosition().y + heightAt(thing->localPosition().x));
    const std::vector<Vec2> line = groundLine();
    for (std::size_t i = 1; i < line.size(); ++i)
        addSlab(line[i - 1], line[i]);
    if (pictureBounds(object()))
        bendPicture(line);
}

// Half a cosine wave joins neighbouring points, which makes the slope level at both. Between (0,
// 0) and (100, 40), x = 25 gives a share of 0.25 and a height of about 5.9, where a straight line
// would give 10. Beyond either end the height of the end point holds.
float Hillside::heightAt(float x) const {
    const auto right = std::ranges::upper_bound(profile, x, {}, [](Vec2 point) { return point.x; });
    if (right == profile.begin() || right == profile.end())
        return (right == profile.begin() ? profile.front() : profile.back()).y;
    const Vec2 left = right[-1];
    const float share = (x - left.x) / (right->x - left.x);
    return mix(left.y, right->y, (1 - std::cos(share * glm::pi<float>())) / 2);
}

std::vector<Vec2> Hillside::groundLine() const {
    constexpr float longestStep = 20;
    const float left = profile.front().x, right = profile.back().x;
    const int steps = ceilToInt((right - left) / longestStep);
    std::vector<Vec2> line;
    for (int step = 0; step <= steps; ++step) {
        const float x = mix(left, right, static_cast<float>(step) / steps);
        line.emplace_back(x, heightAt(x));
    }
    return line;
}

/// The bent picture is a child, drawn in place of the sprite, which would rebuild a mesh of its own.
void Hillside::bendPicture(const std::vector<Vec2>& line) {
    enum Corner { lowerLeft, upperLeft, upperRight, lowerRight };
    const Mesh quad = object().get<MeshFilter>()->mesh;
    Mesh strip;
    for (const Vec2& point : line) {
        const float share = (point.x - line.front().x) / (line.back().x - line.front().x);
        const auto first = static_cast<std::uint16_t>(strip.vertices.size());
        for (const auto& [left, right] : {std::pair{lowerLeft, lowerRight}, {upperLeft, upperRight}}) {
            strip.vertices.emplace_back(point.x, point.y + quad.vertices[left].y, 0);
            strip.uvs.push_back(glm::mix(quad.uvs[left], quad.uvs[right], share));
        }
        // Each sample adds a lower and an upper vertex, joined to the pair before. For the second
        // sample first is 2, which gives the triangles 0, 1, 3 and 0, 3, 2.
        if (first > 0)
            for (const int offset : {-2, -1, 1, -2, 1, 0})
                strip.triangles.push_back(static_cast<std::uint16_t>(first + offset));
    }
    const Ref<Object> turf = Object::create("turf", object());
    const auto flat = object().get<MeshRenderer>();
    turf->add<MeshFilter>()->mesh = std::move(strip);
    turf->add<MeshRenderer>()->material = flat->material;
    turf->setLocalZ(depth);
    flat->setEnabled(false);
}

void Hillside::addSlab(Vec2 from, Vec2 to) {
    constexpr float thickness = 80; // More than a sled can cross in a step.
    const Ref<Object> slab = Object::create("slab", object());
    slab->setLocalPosition({(from + to) / 2.0f, 0});
    slab->setLocalAngle(angleOf(to - from));
    const auto box = slab->add<BoxCollider>();
    box->size = Vec3(glm::distance(from, to), thickness, thickness);
    // Lowered by half its thickness, the box has its top face, not its middle, on the ground line.
    box->centre = {0, -thickness / 2, 0};
}
