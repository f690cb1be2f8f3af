/*
 * Lays a clip's poses over the rest poses of an object and those below it. `bind` ties the clip's
 * tracks to objects; `pose` then places each part for a given time, blending from the pose that
 * was shown at the binding, and sets alpha, pictures and activity after that. Each part remembers
 * the transform it last wrote, so a value that differs was set by other code and goes into the
 * rest pose. Parts stay when the clip changes, which lets objects without a track in the new clip
 * return to rest.
 */
#include "engine/animation/rig.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"

namespace {

// `forCopy` pairs an object with its copy by their index in this list, so the order of the walk
// matters.
std::vector<Object*> objectsOf(const Object& root) {
    std::vector<Object*> objects;
    root.walk(Search::all, [&](Object& object) { objects.push_back(&object); });
    return objects;
}

std::string withoutExtension(std::string pictureName) {
    constexpr std::string_view extension = ".png";
    if (pictureName.ends_with(extension))
        pictureName.resize(pictureName.size() - extension.size());
    return pictureName;
}

} // namespace

void Rig::bind(Object& root, Clip clip, float blendSeconds) {
    // The first clip has no earlier one to blend from and shows its pose in full at once.
    blendLength = blendLeft = bound ? blendSeconds : 0;
    bound = std::move(clip);

    std::erase_if(parts, [](const Part& part) { return !part.object; });
    for (Part& part : parts) {
        // These point into the former clip, which may be gone now that `bound` has let go of it.
        part.track = nullptr;
        part.alphaCurve = nullptr;
        part.blendFrom = part.shown;
    }
    for (const Track& track : bound->tracks()) {
        const Ref<Object> object = track.objectName == "." ? root : root.find(track.objectName);
        if (!object)
            continue;
        partOf(*object).track = &track;
        // Alpha also covers the renderers below the object. Where two tracks reach the same
        // renderer, the later one in the clip wins.
        if (!track.alpha.keys.empty())
            for (const Ref<MeshRenderer>& renderer : object->getInTree<MeshRenderer>(Search::all))
                partOf(renderer->object()).alphaCurve = &track.alpha;
    }
}

void Rig::pose(float time) {
    posedTime = time;
    // With 0.025 of 0.1 seconds left, 0.75 of the time has passed, and the share is about 0.92.
    const float share = isBlending() ? eased(Ease::easeOutSine, 1 - blendLeft / blendLength) : 1;
    for (Part& part : parts) {
        if (!part.object)
            continue;
        const Pose goal = part.track ? Pose::of(*part.track, time) : Pose{};
        part.place(isBlending() ? part.blendFrom.towards(goal, share) : goal);
    }
    showLooks(time);
}

Rig Rig::forCopy(const Object& originalRoot, const Object& copiedRoot) const {
    const auto originals = objectsOf(originalRoot);
    const auto copies = objectsOf(copiedRoot);
    Rig rig;
    for (Part part : parts) {
        const auto place = std::ranges::find(originals, part.object.get());
        if (place == originals.end())
            continue;
        part.object = copies[place - originals.begin()];
        part.track = nullptr;
        part.alphaCurve = nullptr;
        // Takes off the pose that was copied with the object. `shown` and the written values,
        // still those of the original, tell how much to remove.
        part.place({});
        rig.parts.push_back(std::move(part));
    }
    return rig;
}

void Rig::restLooks() {
    if (!bound)
        showLooks(0);
}

// A new part takes the object's present transform as its rest pose. The reference holds only until
// another part is added.
Rig::Part& Rig::partOf(Object& object) {
    const auto known = std::ranges::find(parts, Ref<Object>(object), &Part::object);
    return known != parts.end() ? *known : parts.emplace_back(object);
}

void Rig::showLooks(float time) {
    // Kept apart from `parts`, which a hook may change by binding another clip during the
    // switching.
    std::vector<std::pair<Ref<Object>, bool>> switches;
    for (Part& part : parts) {
        if (!part.object)
            continue;
        part.showAlpha(time);
        part.showPicture(time);
        if (const auto active = part.activityAt(time))
            switches.emplace_back(part.object, *active);
    }
    // Last, since this runs hooks, which may destroy objects or bind another clip.
    for (const auto& [object, active] : switches)
        if (object)
            object->setActive(active);
}

// A missing curve leaves the rest pose alone: 0 where values are added, 1 where they multiply.
// `scale` works on both axes, so 2 with a `scaleX` of 0.5 gives the factors 1 and 2.
Rig::Pose Rig::Pose::of(const Track& track, float time) {
    const Vec2 perAxis{track.scaleX.at(time).value_or(1), track.scaleY.at(time).value_or(1)};
    return {{track.x.at(time).value_or(0), track.y.at(time).value_or(0), track.z.at(time).value_or(0)},
            track.rotation.at(time).value_or(0),
            perAxis * track.scale.at(time).value_or(1)};
}

// The turn takes the short way: from 350 to 10 degrees, the remainder of 340 is -20, so it runs
// from -10 to 10.
Rig::Pose Rig::Pose::towards(const Pose& goal, float share) const {
    // Whole turns are not unwound.
    const float nearDegrees = goal.degrees + std::remainder(degrees - goal.degrees, 360.0f);
    return {mix(offset, goal.offset, share), mix(nearDegrees, goal.degrees, share),
            mix(scale, goal.scale, share)};
}

Rig::Part::Part(Object& object) : object(object) {
    restPosition = writtenPosition = object.localPosition();
    restRotation = writtenRotation = object.localRotation();
    restScale = writtenScale = object.localScale();
}

// A channel whose pose stays the same is not written, which leaves it free for other code to
// change.
void Rig::Part::place(const Pose& pose) {
    if (pose.offset != shown.offset)
        shift(pose.offset);
    if (pose.degrees != shown.degrees)
        turn(pose.degrees);
    if (pose.scale != shown.scale)
        stretch(pose.scale);
    // Last, because `shift` and `stretch` read the former pose from `shown`.
    shown = pose;
}

// Each axis is judged alone. With rest 5 and offset 2, 7 was written; if other code has set 10
// since, rest becomes 10 - 2 = 8, and an offset of 3 then gives 11.
void Rig::Part::shift(Vec3 offset) {
    const Vec3 current = object->localPosition();
    for (int axis = 0; axis < 3; ++axis)
        if (current[axis] != writtenPosition[axis])
            restPosition[axis] = current[axis] - shown.offset[axis];
    writtenPosition = restPosition + offset;
    object->setLocalPosition(writtenPosition);
}

void Rig::Part::turn(float degrees) {
    // The conjugate of a unit quaternion is its inverse, so this strips the turn added last from
    // what other code has set.
    if (object->localRotation() != writtenRotation)
        restRotation = glm::normalize(glm::conjugate(addedTurn) * object->localRotation());
    // The turn is added in the parent's space, so that mirroring the object in mid-clip, by a half
    // turn about its own y axis, leaves it upright at rest.
    const bool mirrored = (restRotation * Vec3{0, 0, 1}).z < 0;
    addedTurn = turnAboutZ(mirrored ? -degrees : degrees);
    writtenRotation = addedTurn * restRotation;
    object->setLocalRotation(writtenRotation);
}

// As in `shift`, but by division: rest 2 at factor 1.5 wrote 3, and a 6 found now makes the rest
// 4. A former factor of 0 cannot be divided out, so the value found becomes the rest itself.
void Rig::Part::stretch(Vec2 factor) {
    const Vec3 current = object->localScale();
    const Vec3 former{shown.scale, 1};
    for (int axis = 0; axis < 3; ++axis)
        if (current[axis] != writtenScale[axis])
            restScale[axis] = former[axis] == 0 ? current[axis] : current[axis] / former[axis];
    writtenScale = restScale * Vec3(factor, 1);
    object->setLocalScale(writtenScale);
}

void Rig::Part::showAlpha(float time) {
    // An alpha still in force needs resolving even after its curve has gone.
    if (!alphaCurve && !alpha.isInForce())
        return;
    const std::optional<float> wanted = alphaCurve ? alphaCurve->at(time) : std::nullopt;
    if (const auto renderer = object->get<MeshRenderer>())
        renderer->setAlpha(alpha.resolve(renderer->alpha(), wanted ? &*wanted : nullptr));
}

void Rig::Part::showPicture(float time) {
    const std::string* wanted = track ? track->picture.at(time) : nullptr;
    if (!wanted && !picture.isInForce())
        return;
    if (PictureHolder* holder = PictureHolder::of(*object)) {
        // Clips name pictures without the extension, so the shown name must lose it before the two
        // are compared.
        const std::string current = withoutExtension(holder->shownPicture());
        if (const std::string next = picture.resolve(current, wanted); next != current)
            holder->showPicture(next);
    }
}

// Gives a value only where the object's state has to change, so `setActive` is not called anew in
// each frame.
std::optional<bool> Rig::Part::activityAt(float time) {
    const bool* wanted = track ? track->active.at(time) : nullptr;
    const bool next = active.resolve(object->isActive(), wanted);
    return next != object->isActive() ? std::optional(next) : std::nullopt;
}
