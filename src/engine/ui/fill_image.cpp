/*
 * Cuts a picture's quad down to a share of itself. setFillAmount() picks an outline in unit
 * coordinates, and cut() maps it onto the positions and uvs of `whole`, so the picture is cropped
 * and not squeezed.
 */
#include "engine/ui/fill_image.h"

#include "engine/render/mesh_filter.h"
#include "engine/scene/object.h"

REGISTER_COMPONENT(FillImage);

namespace {

// Outlines are in the square from (0, 0) to (1, 1), and fan out from their first point.

/// Where a hand from the middle meets the edge after `turns` clockwise from the top.
Vec2 edgeAt(float turns) {
    // Dividing the hand by its longer component stretches it from the circle to the square: an
    // eighth of a turn gives (1, 1).
    const Vec2 hand{std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>())};
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

std::vector<Vec2> wedge(float amount) {
    std::vector<Vec2> outline{{0.5f, 0.5f}, edgeAt(0)};
    // Adds each corner the hand has passed. For 0.5 these are 0.125 and 0.375, so the outline has
    // five points and makes three triangles.
    for (float corner = 0.125f; corner < amount; corner += 0.25f)
        outline.push_back(edgeAt(corner));
    outline.push_back(edgeAt(amount));
    return outline;
}

std::vector<Vec2> strip(Vec2 size) {
    return {{0, 0}, {0, size.y}, size, {size.x, 0}};
}

template <class Point>
Point within(std::span<const Point> quad, Vec2 share) {
    return quad[0] + (quad[3] - quad[0]) * share.x + (quad[1] - quad[0]) * share.y;
}

Mesh cut(const Mesh& quad, const std::vector<Vec2>& outline) {
    Mesh part;
    for (const Vec2& point : outline) {
        part.vertices.push_back(within<Vec3>(quad.vertices, point));
        part.uvs.push_back(within<Vec2>(quad.uvs, point));
    }
    for (std::uint16_t last = 2; last < outline.size(); ++last)
        part.triangles.insert(part.triangles.end(), {0, static_cast<std::uint16_t>(last - 1), last});
    return part;
}

} // namespace

void FillImage::setFillAmount(float amount) {
    fillAmount = clamp01(amount);
    Mesh& shown = object().getOrAdd<MeshFilter>()->mesh;
    // Kept from the first call on, because each cut starts from the full quad; otherwise a share
    // could not grow again.
    if (whole.empty())
        whole = shown;
    if (whole.vertices.size() != 4)
        return;
    shown = cut(whole, method == Method::clockwiseFromTop ? wedge(fillAmount)
                       : method == Method::fromLeft       ? strip({fillAmount, 1})
                                                          : strip({1, fillAmount}));
}
