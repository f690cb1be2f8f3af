#pragma once

#include "behaviours/effects/loose_objects.h"
#include "behaviours/motion/spin_type.h"
#include "core/touch_object.h"
#include "engine/render/material.h"

class ObjectFallSimple;

/// Breaks an object into pieces that fly apart and fall. This base decides when, plays the tap sound
/// as the bang, and finishes once that has died away; its subclasses supply the pieces.
class ObjectExplosion : public TouchObject {
public:
    using SpinType = ::SpinType;

    std::string startMessage;
    std::string onExplodeMessage; ///< Sent when all is over.
    bool explodeOnTap = true;
    bool explodeOnCollide = true; ///< A contact acts as a tap.
    float pieceSpeed = 500;       ///< Each piece gets from half of this up to all of it.
    float pieceLifeTime = 3;      ///< Seconds, give or take a tenth.
    float delay = 2;              ///< The least seconds between two explosions.
    bool killOnExplode = true;
    bool collidablePieces = false; ///< Pieces cut from the atlas get a body and a collider.
    std::string crashSpriteName;   ///< A picture of the object's atlas, left in its place.
    SpinType spin = SpinType::ROTATE;
    COMPONENT(ObjectExplosion, TouchObject, startMessage, onExplodeMessage, explodeOnTap, explodeOnCollide,
              pieceSpeed, pieceLifeTime, delay, killOnExplode, collidablePieces, crashSpriteName, spin,
              Explode)

    /// Also while an explosion is under way, though never within `delay` of it.
    void Explode();
    void CatchMessage(const std::string& message) override;

protected:
    virtual void Init() {}
    virtual void onExplodeComplete();
    virtual void generatePieces(Vec3 /*srcPos*/) {}
    virtual void explode(Vec3 /*pos*/) {}

    void whenStarted() override { setUp(); }
    void whenDestroyed() override { loosePieces.destroyAll(); }
    void whenContactBegins(const Contact& contact) override;
    void onTapAction() override;
    void Update_This() override;

    bool isTooSoon() const { return now() - tapTime < delay; }
    /// Notes the time, leaves the crash picture and lets the pieces fly.
    void burst(Vec3 pos);
    /// Lets a piece go, with its speed, spin and life time. `direction` has length 1 or 0.
    ObjectFallSimple& fling(Object& piece, Vec3 direction);
    /// Null when the object has no picture.
    Asset<Material> material() const;

    bool isActivated = false; ///< Triggered and not yet finished.
    bool toKill = false;      ///< The work is done; the explosion finishes when the sound has ended.
    float tapTime = 0;
    Sound audioExplode;

private:
    /// Once, at the start or at an explosion that comes before it.
    void setUp();
    float randomSpinSpeed() const;
    void leaveCrashPicture();

    bool isSetUp = false;
    LooseObjects loosePieces;
};

/// The object's children are the pieces, and fly away from its centre. Without `killOnExplode` they
/// end where they started.
class ObjectExplosionChilds : public ObjectExplosion {
public:
    COMPONENT(ObjectExplosionChilds, ObjectExplosion)

protected:
    void generatePieces(Vec3 srcPos) override;
    void explode(Vec3 pos) override;
    void Update_This() override;

private:
    void onKillPiece(int id);

    std::optional<std::vector<Ref<Object>>> pieces; ///< Listed at the first explosion.
    std::size_t pieceKilledCount = 0;
};

/// A fixed set of pieces flies from the centre in random directions. The object itself stays, and
/// sends no `onExplodeMessage`.
class ObjectExplosionNew : public ObjectExplosion {
public:
    std::vector<std::string>
        pieceNames;      ///< Pictures of the object's atlas; without any, children are copied.
    int pieceCount = -1; ///< Pieces are made until the children number this many.
    bool hideOnAwake = false;
    bool destroyOnExplode = true; ///< False gathers the pieces back for another explosion.
    COMPONENT(ObjectExplosionNew, ObjectExplosion, pieceNames, pieceCount, hideOnAwake, destroyOnExplode)

protected:
    void Init() override;
    void onExplodeComplete() override;
    void generatePieces(Vec3 srcPos) override;
    void explode(Vec3 pos) override;

private:
    Ref<Object> makePicturePiece(const std::string& name, int index);
    Ref<Object> makeCopiedPiece(const Object& original, int index);
    void onPieceFinish(int id);
    void stow(Object& piece);

    std::vector<Ref<Object>> childs;
    bool activated = false;
    int completeCount = 0;
};

/// Each explosion cuts new pieces from the object's atlas.
class ObjectExplosionSprite : public ObjectExplosion {
public:
    std::string pieceName; ///< Picture n is named this + n, or this alone when a bound is negative.
    int pieceNFrom = 1;
    int pieceNTo = 2;
    int pieceNumber = 20;
    float pieceScale = 1;
    bool piecesMixed = true;      ///< False uses each picture once before drawing at random.
    Vec3 epicenter;               ///< From the object's position.
    bool startFromCenter = false; ///< The pictures are parts of one, and each flies the way it is offset.
    COMPONENT(ObjectExplosionSprite, ObjectExplosion, pieceName, pieceNFrom, pieceNTo, pieceNumber,
              pieceScale, piecesMixed, epicenter, startFromCenter)

protected:
    void generatePieces(Vec3 srcPos) override;
    void explode(Vec3 pos) override;

private:
    std::string pictureOf(int count) const;
    Ref<Object> makePiece(int count) const;
    void flingFromCentre(Object& piece, Vec3 centre);
    void flingScattered(Object& piece, Vec3 centre);
};
