#pragma once

#include "behaviours/effects/loose_objects.h"
#include "core/touch_object.h"
#include "engine/render/material.h"

/// A tap scatters copies of the object's children, which all move the same way and vanish.
class ObjectSnowFallGenerator : public TouchObject {
public:
    std::string messageToStart; ///< Acts as a tap.
    int itemsNumber = 5;
    Vec2 range; ///< The width and height in which the items appear.
    float scaleMin = 0.75f;
    float scaleMax = 1.25f;
    Vec3 moveVector;
    float moveTimeMin = 0.75f; ///< Seconds.
    float moveTimeMax = 1.25f;
    float generationDelay = 1; ///< The least seconds between two showers.
    // Accepted, but without effect.
    bool startOnAwake = false;
    Vec3 scaleTo{1, 1, 1};
    COMPONENT(ObjectSnowFallGenerator, TouchObject, messageToStart, itemsNumber, range, scaleMin, scaleMax,
              moveVector, moveTimeMin, moveTimeMax, generationDelay, startOnAwake, scaleTo)

    void CatchMessage(const std::string& message) override;

protected:
    void whenStarted() override;
    void onTapAction() override;

private:
    void makeItem(const Object& proto);
    void onMoveComplete(Ref<Object> item) { Delete(item); }

    std::vector<Ref<Object>> protos;
    float lastGenerateTime = 0;
};

/// Now and then puts a numbered picture near the object, which flies straight for a while.
/// The pictures go when the emitter goes.
class ObjectParticle : public ObjBase {
public:
    Asset<Material> material;
    std::string sprName; ///< Picture n is named this + n.
    int nFrom = 1;
    int nTo = 3;           ///< Included.
    Vec2 speedMin{50, 50}; ///< Units per second.
    Vec2 speedMax{100, 100};
    float timeMin = 1; ///< Seconds of flight.
    float timeMax = 2;
    Vec2 size{100, 100};   ///< How far from the object a picture may start.
    float delayMin = 0.5f; ///< Seconds between pictures.
    float delayMax = 1;
    bool startOnAwake = false;
    COMPONENT(ObjectParticle, ObjBase, material, sprName, nFrom, nTo, speedMin, speedMax, timeMin, timeMax,
              size, delayMin, delayMax, startOnAwake, StartParticles, StopParticles)

    void StartParticles() { started = true; }
    /// Those under way finish their flight.
    void StopParticles() { started = false; }

protected:
    void whenStarted() override;
    void eachFrame() override;
    void whenDestroyed() override { particles.destroyAll(); }

private:
    void scheduleNext();
    void makeParticle();
    void deleteParticle(Ref<Object> particle) { Delete(particle); }

    Randomizer random;
    float nextGenerateTime = -1;
    bool started = false;
    LooseObjects particles;
};

/// A swarm of copies of a template, each wandering about a home spot. A tap drives them apart.
class ObjectCloud : public TouchObject {
public:
    Vec2 size{1, 1};
    float particleMinScale = 1; ///< In the world, whatever the cloud's own scale.
    float particleMaxScale = 1;
    float particleMinRotation = 0; ///< Degrees.
    float particleMaxRotation = 0;
    float particleOscillationWidth = 0; ///< The side of the square that each wanders in.
    float particleOscillationTime = 1;  ///< Seconds to cross it.
    std::string particleName;           ///< The template.
    int particlesNumber = 10;
    float onTapForce = 0;        ///< How far from the centre a tap sends them; 0 for not at all.
    bool circleCollider = false; ///< Accepted, but without effect.
    COMPONENT(ObjectCloud, TouchObject, size, particleMinScale, particleMaxScale, particleMinRotation,
              particleMaxRotation, particleOscillationWidth, particleOscillationTime, particleName,
              particlesNumber, onTapForce, circleCollider)

protected:
    void whenStarted() override;
    void onTapAction() override;
    void Update_This() override;

private:
    void adopt(Object& particle);
    void wander(std::size_t index);
    Vec3 targetNear(Vec3 home) const;

    std::vector<Ref<Object>> particles;
    std::vector<Vec3> particlesTargets;
    std::vector<Vec3> particlesBase; ///< The home spots.
};
