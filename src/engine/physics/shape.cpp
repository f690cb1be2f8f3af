/*
 * Measures a shape as a turned core box with a radius around it.
 */
#include "engine/physics/shape.h"

bool Shape::isEmpty() const {
    // Without a radius, half sizes (5, 5, 0) still count, but (5, 0, 0) is empty.
    return radius <= 0 && (halfSize.x > 0) + (halfSize.y > 0) + (halfSize.z > 0) < 2;
}

Vec3 Shape::nearestOnCore(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - centre);
    return centre + rotation * glm::clamp(local, -halfSize, halfSize);
}

Extent Shape::extent(float margin) const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Half sizes (2, 1, 0) turned 90 degrees about z reach (1, 2, 0).
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                       glm::abs(axes[2]) * halfSize.z + (radius + margin);
    return {centre - reach, centre + reach};
}
