#pragma once

#include "core/obj_base.h"
#include "engine/physics/body.h"

/// Flies the object along a parabola, frozen or not, until it reaches the floor, its target or an
/// obstacle. The object needs a `Body` and a collider.
///
/// The target is the object named `targetName`; failing that, any collider tagged `targetTag`, and
/// only then do obstacles count. With neither, the object does not move.
class ObjectBallistic : public ObjBase {
public:
    Vec3 velocity;       ///< Scene units per flight unit of time; z is not used.
    float timeRate = 10; ///< Flight units in a second.
    float g = 9.8f;      ///< Scene units per square flight unit.
    float floorY = 0;    ///< In the world.
    std::string targetName;
    std::string targetTag;
    float targetRadius = 100; ///< How near to the named target is a hit.
    std::string obstacleTag;
    bool startOnAwake = true;
    std::string onObstacleMessage;
    std::string onFloorMessage;
    std::string onTargetMessage;
    COMPONENT(ObjectBallistic, ObjBase, velocity, timeRate, g, floorY, targetName, targetTag, targetRadius,
              obstacleTag, startOnAwake, onObstacleMessage, onFloorMessage, onTargetMessage)

    // For game code; each follows its message. The argument is the id of the object that was hit.
    Action onFloorAction;
    Callback<int> onTargetAction;
    Callback<int> onObstacleAction;

    // The same parabola, for aiming. Times are in flight units.

    static Vec3 calcPos(Vec3 startPos, Vec3 v, float t, float g);
    /// The height at `x`; that of the start for a throw straight up.
    static float calcY(Vec3 startPos, float x, Vec3 v, float g);
    /// How far a throw from the origin has come when it sinks to `yTo`; for a height that it never
    /// reaches, how far at its crest.
    static float calcMaxDist(Vec3 v, float yTo, float g);

    /// From where the object is, with `velocity`.
    void Throw();
    /// So that it reaches a point of the world after `dt` seconds.
    void Throw(Vec3 point, float dt);
    /// Also makes that object, and its tag, the target.
    void Throw(Ref<Object> goal, float dt);

    /// Puts the body to sleep and takes off its locks.
    void Disable();
    /// Wakes the body, with the locks that it had at first.
    void Enable();

protected:
    void whenStarted() override;
    void eachFrame() override;
    void whenContactBegins(const Contact& contact) override;

private:
    /// Notes the body's locks on first use, which may come before the start.
    Body& body();
    void fly();
    void checkBumps();
    Vec3 landingPoint() const;
    std::optional<Vec3> targetHitBetween(Vec3 from, Vec3 to) const;
    void endFlight(const std::string& message, const Callback<int>& action, int hitId);

    Ref<Object> target;
    bool hadTarget = false; ///< If the target is deleted in mid-flight, the flight goes on to the floor.
    Vec3 startPos;
    std::vector<Vec3> posList; ///< The path so far, in the world.
    float startTime = 0;
    bool flying = false;
    int obstacleBumpId = 0;
    int targetBumpId = 0;
    Ref<Body> rigidBody;
    Lock constraints = Lock::none;
};
