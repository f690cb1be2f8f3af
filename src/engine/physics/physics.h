#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

#include <limits>
#include <optional>
#include <vector>

/// Where a cast first meets a collider.
struct CastHit {
    Ref<Collider> collider;
    Ref<Object> object; ///< The one that carries the collider.
    Vec3 point;         ///< On the collider.
    Vec3 normal;
    float distance = 0; ///< How far the cast has travelled.
};

namespace Physics {

constexpr float stepSeconds = 1.0f / 50;
constexpr float endless = std::numeric_limits<float>::infinity();

/// Scene units per square second; (0, -981, 0) unless set.
Vec3 gravity();
void setGravity(Vec3 acceleration);

// Casts see every running collider, triggers too, as it stands at this moment, except those in
// which they start. Of hits at the same distance, the one that is drawn on top is the nearer.

std::optional<CastHit> castRay(Vec3 origin, Vec3 direction, float length = endless);
std::optional<CastHit> castSphere(Vec3 origin, float radius, Vec3 direction, float length = endless);
/// The nearest first.
std::vector<CastHit> castRayAll(Vec3 origin, Vec3 direction, float length = endless);
std::vector<CastHit> castSphereAll(Vec3 origin, float radius, Vec3 direction, float length = endless);

/// The frame's side: takes the steps that are due on the play clock, reports their contacts, and
/// puts the bodies' objects between the last two steps.
void advance();

} // namespace Physics
