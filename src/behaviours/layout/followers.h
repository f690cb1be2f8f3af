#pragma once

// Components that place their object by another one. They look for it once, at their start, among
// all active objects, and rest when it is gone.

#include "core/obj_base.h"

/// Repeats another object's movement and rotation, and can fade as that one moves off.
class ObjectFollow : public ObjBase {
public:
    std::string objectName;
    float rotationRate = 1; ///< Anything but 0 copies the rotation.
    Vec3 moveRate{1, 1, 1};
    Vec3 fadeRate;     ///< Alpha lost for each unit that the other has moved.
    bool local = true; ///< Whether the other's local position is watched, or that in the world.
    COMPONENT(ObjectFollow, ObjBase, objectName, rotationRate, moveRate, fadeRate, local)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Vec3 watchedPosition() const { return local ? objTo->localPosition() : objTo->position(); }

    Ref<Object> objTo;
    Vec3 posToBase; ///< The other's position at the start.
    Vec3 basePos;
};

/// Repeats another object's local movement through a matrix.
class ObjectFollowMatrix : public ObjBase {
public:
    std::string objectName;
    /// Up to three rows. Each gives one axis of the own movement from the three of the other's.
    std::vector<Vec3> moveMatrix;
    COMPONENT(ObjectFollowMatrix, ObjBase, objectName, moveMatrix)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Ref<Object> objFolowTo;
    Vec3 basePos;
    Vec3 basePosFollow;
};

/// Points its object's x axis at another object, and stretches it with the distance.
class ObjectLookAt : public ObjBase {
public:
    std::string targetName;
    float dist = 300; ///< At which the scale is 1; 0 switches the stretching off.
    COMPONENT(ObjectLookAt, ObjBase, targetName, dist)

protected:
    void whenStarted() override;
    void eachFrame() override;

private:
    Ref<Object> target;
};

/// A rope or a beam from its object to another. It only ever turns clockwise, by up to half a turn.
class ObjectConnect2D : public ObjBase {
public:
    std::string objTargetName;
    Vec2 axis{1, 0}; ///< The object's own direction that points at the target.
    COMPONENT(ObjectConnect2D, ObjBase, objTargetName, axis)

protected:
    void whenStarted() override;
    void eachFrame() override { connect(); }

private:
    void connect();

    Ref<Object> objTarget;
    Vec3 scale;     ///< At the start.
    float size = 1; ///< The length of the object's `Sprite2D` along `axis`.
};

/// On a message, hangs its object below another, which it looks for only then.
class ObjectConnectTo : public ObjBase {
public:
    std::string messageToConnect;
    std::string connectToName;
    COMPONENT(ObjectConnectTo, ObjBase, messageToConnect, connectToName)

    void CatchMessage(const std::string& message) override;
};

/// Turns its object back towards upright, against the turning of its ancestors.
class ObjectCompensator : public ObjBase {
public:
    Vec3 rateXYZ{0.5f, 0.5f, 0.5f}; ///< Per second.
    COMPONENT(ObjectCompensator, ObjBase, rateXYZ)

protected:
    void eachFrame() override;
};
