#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The objects that one `ClipPlayer` has posed, with what it takes to put them back at rest.
/// Whatever other code changes meanwhile counts as a change of the rest pose.
class Rig {
public:
    /// Goes over to another clip. The present pose fades out over `blendSeconds`.
    void bind(Object& root, Clip clip, float blendSeconds);
    const Clip& clip() const { return bound; }

    bool isBlending() const { return blendLeft > 0; }
    void advanceBlend(float seconds) { blendLeft -= seconds; }

    void pose(float time);
    /// The pose of the same time as before, further on in the blend.
    void poseAgain() { pose(posedTime); }

    /// A posed tree has been copied: returns the rig of the copy, whose transforms are put at rest.
    /// Its looks follow with `restLooks`, once the copy's components are complete.
    Rig forCopy(const Object& originalRoot, const Object& copiedRoot) const;
    void restLooks();

private:
    /// A departure from the rest pose.
    struct Pose {
        Vec3 offset;
        float degrees = 0;
        Vec2 scale{1};

        static Pose of(const Track& track, float time);
        Pose towards(const Pose& goal, float share) const;
    };

    /// A value that a clip replaces for a while.
    template <class T>
    class Override {
    public:
        bool isInForce() const { return rest.has_value(); }

        /// The value to show: the wanted one, or without one the value that was replaced.
        T resolve(const T& current, const T* wanted) {
            if (!rest || current != written)
                rest = current;
            return written = wanted ? *wanted : *std::exchange(rest, {});
        }

    private:
        std::optional<T> rest;
        T written{};
    };

    class Part {
    public:
        explicit Part(Object& object);

        void place(const Pose& pose);
        void showAlpha(float time);
        void showPicture(float time);
        /// The activity to switch to, if it has to change.
        std::optional<bool> activityAt(float time);

        Ref<Object> object;
        const Track* track = nullptr;
        const Curve* alphaCurve = nullptr; ///< Of its own track or an ancestor's.
        Pose blendFrom;
        Pose shown;

    private:
        void shift(Vec3 offset);
        void turn(float degrees);
        void stretch(Vec2 factor);

        Vec3 restPosition, writtenPosition;
        Quat restRotation, writtenRotation, addedTurn;
        Vec3 restScale, writtenScale;
        Override<float> alpha;
        Override<std::string> picture;
        Override<bool> active;
    };

    Part& partOf(Object& object);
    void showLooks(float time);

    Clip bound;
    std::vector<Part> parts;
    float posedTime = 0;
    float blendLength = 0;
    float blendLeft = 0;
};
