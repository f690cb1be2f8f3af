/*
 * Measures colliders as upright boxes in scene units, called patches, and logs those that are too
 * small, too near an edge or on top of each other. `checkControls` goes over the buttons that
 * stand below an object, and `checkTouchAt` looks at the one collider that a touch would hit. Both
 * report through `complain`, which remembers the paths it has named, so that a check repeated in
 * each frame does not flood the log.
 */
#include "playing/reach.h"

#include "core/touch/touch_controller.h"
#include "core/touch_object.h"
#include "engine/animation/tween.h"
#include "engine/base/resets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "services/ads/banner.h"
#include "support/hand.h"

#include <set>

namespace {

// In scene units; 104 are two centimetres on a tablet.
constexpr float smallestControl = 104;
constexpr float smallestTouchable = 80;
constexpr float wristRoom = 30;
/// A button's picture has a margin, and a round one leaves its corners free.
constexpr float harmlessOverlap = 6;

struct Patch {
    const Object* object;
    Vec2 centre;
    Vec2 size;
};

/// The paths of the objects already complained of.
std::set<std::string> heard;
const Resets::Entry forgetComplaints(Resets::Stage::game, [] { heard.clear(); });

// Only the first fault of an object is logged until the reset clears the paths: a button that is
// too small is not named again for an overlap.
void complain(const Object& object, const std::string& fault) {
    if (heard.insert(object.path()).second)
        Log::error("{} {}", object.path(), fault);
}

Vec2 localSize(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return box->localSize();
    // A capsule counts as a square of its diameter, without its length, which is the narrow side
    // that a finger must hit.
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return Vec2(2 * capsule->radius);
    return Vec2(2 * dynamic_cast<const SphereCollider&>(collider).radius);
}

Patch patchOf(const Object& object, Vec3 centre, Vec2 size) {
    // A mirrored object has a negative scale, which would give a negative size and fail every
    // check. A turn of the object is not taken into account.
    return {&object, object.toWorld(centre), size * glm::abs(Vec2(object.worldScale()))};
}

Patch patchOf(const Collider& collider) {
    return patchOf(collider.object(), collider.localCentre(), localSize(collider));
}

void checkSize(const Patch& patch, float least) {
    // Half a unit is allowed for rounding: with a least of 104, a side of 103.5 passes and 103.4
    // does not.
    if (std::min(patch.size.x, patch.size.y) < least - 0.5f)
        complain(*patch.object, fmt::format("is {:.0f} by {:.0f} to touch, less than {}", patch.size.x,
                                            patch.size.y, least));
}

/// Along the bottom edge: room for the wrists, or the banner when that is higher.
float bottomRoom() {
    // The banner's height comes in pixels of the screen and is turned into scene units before the
    // two are compared.
    return std::max(wristRoom, TouchObject::screenToWorldY(BANNER::getSize().y));
}

void checkPlace(const Patch& control) {
    const Vec2 screen = Camera::main()->viewSize() / 2.0f;
    const Vec2 centre = control.centre - Vec2(Camera::main()->object().position());
    // Taking the centre's distance from the middle leaves only the nearer edges to test. In a view
    // 768 units high, with 30 kept free below, a button 104 high may have its centre at 332 above
    // the middle but only at 302 below it.
    const Vec2 farEdge = glm::abs(centre) + control.size / 2.0f;
    if (farEdge.x > screen.x || farEdge.y > screen.y - (centre.y < 0 ? bottomRoom() : 0))
        complain(*control.object, "is too close to the edge of the screen or to the banner");
}

bool overlap(const Patch& a, const Patch& b) {
    // Patches overlap only where both depths are positive, so the smaller one decides. Two buttons
    // 104 wide in a row, with centres 100 apart, overlap by 4 and pass; at 97 apart it is 7 and
    // they do not.
    const Vec2 depth = (a.size + b.size) / 2.0f - glm::abs(a.centre - b.centre);
    return std::min(depth.x, depth.y) > harmlessOverlap;
}

std::vector<Patch> hudPictures(const Object& top) {
    std::vector<Patch> pictures;
    if (const auto hud = top.find("INTERFACE"))
        for (const char* name : {"back", "star-1", "star-2", "star-3"})
            if (const auto part = hud->find(name))
                pictures.push_back(patchOf(*part, pictureBounds(*part)->centre, pictureBounds(*part)->size));
    return pictures;
}

} // namespace

void checkControls(const Object& top) {
    std::vector<Patch> taken = hudPictures(top);
    for (const Ref<Collider>& collider : top.getInTree<Collider>()) {
        if (!collider->isRunning() || !collider->object().name().starts_with("button-"))
            continue;
        if (Tweens::isRunning(collider->object().parent()))
            continue; // It is still being carried in.
        const Patch control = patchOf(*collider);
        checkSize(control, smallestControl);
        checkPlace(control);
        for (const Patch& other : taken)
            if (overlap(control, other))
                complain(*control.object, "overlaps " + other.object->path());
        // Added after its own comparison, so a button never meets itself and each pair is compared
        // once.
        taken.push_back(control);
    }
}

void checkTouchAt(Vec2 point) {
    const auto hit = TouchObjectController::Hit(toScreen(point), 0);
    if (hit && hit->object->get<TouchObject>())
        checkSize(patchOf(*hit->collider), smallestTouchable);
}
