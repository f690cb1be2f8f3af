#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/simulation/mover.h"

#include <optional>
#include <vector>

/// A collider as it takes part in one step.
struct Probe {
    Collider* collider;
    const Mover* mover; ///< Null when it has no body.
    Shape shape;        ///< Relative to the mover, or else in the world.

    Shape inWorld() const { return mover ? mover->pose() * shape : shape; }
};

/// Where two shapes are closest.
struct Meeting {
    Vec3 point;
    Vec3 normal;   ///< From the second shape to the first.
    bool overlaps; ///< False while a gap is left.
};

/// Finds out which colliders touch, and tells their components. It measures for itself rather than
/// asking Bullet, which knows nothing of triggers and forgets a contact when a shape changes.
class ContactWatch {
public:
    /// Names a pair that may touch in the coming step.
    void watch(const Probe& a, const Probe& b);
    /// Looks at the watched pairs as they stand now.
    void sample();
    /// Ends the step. The listeners may do anything to the scene.
    void report();

    bool isIdle() const { return touches.empty(); }

private:
    /// What is known of one of the two colliders, also once it is gone.
    struct Side {
        explicit Side(const Probe& probe);
        void hear(ContactPhase phase, const Side& other, Vec3 point, Vec3 normal) const;

        Ref<Collider> collider;
        Ref<Object> object;
        Ref<Object> bodyObject;
        int id;
        std::string name;
        std::string tag;
        bool isTrigger;
    };

    struct Touch {
        Side a;
        Side b;
        Meeting meeting;
        bool hasBegun = false;

        bool isBetween(const Collider* one, const Collider* other) const;
        bool isStillThere() const;
        void announce(ContactPhase phase) const;
    };

    struct Pair {
        Probe a;
        Probe b;
        bool touchedBefore;
        std::optional<Meeting> meeting; ///< The first of this step.

        bool isAboutToCollide() const;
    };

    std::vector<Pair> watched;
    std::vector<Touch> touches; ///< Those that have begun and not ended.
};
