/*
 * Passes motion between a body's object and its Bullet actor, in a direction that depends on
 * whether the body takes pushes. If it does, Bullet moves it and `show` writes the result to the
 * object; if not, the actor is led after the object and given the matching speed. Each step runs
 * `followObject`, `beginStep`, the substeps, `endStep` and `show`, and works on the poses
 * `previous` and `current`. The shown and seen fields hold what this class last read or wrote, so
 * a difference from them is a change made elsewhere.
 */
#include "engine/physics/simulation/mover.h"

#include "engine/physics/physics.h"

namespace {

/// A kinematic body that goes further in one step has been put there, and flings nothing.
constexpr float longestPush = 200;
/// At this many scene units from the axis a turning body is held to its `sleepThreshold`.
constexpr float usualRadius = 50;

/// 1 for each of three neighbouring locks that is open, else 0.
Vec3 freedom(Lock locks, Lock x, Lock y, Lock z) {
    return {!includes(locks, x), !includes(locks, y), !includes(locks, z)};
}

/// Bullet wants the share of the speed that is lost in a second.
float dampingOf(float drag) {
    // Bullet keeps (1 - damping)^t of the speed after t seconds, which this turns into exp(-drag *
    // t) whatever the step length. A drag of 1 loses about 0.63 in a second.
    return 1 - std::exp(-drag);
}

/// The axis of the shorter turn from one rotation to the other, as long as its angle in degrees.
Vec3 turnBetween(Quat from, Quat to) {
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, but a negative w stands for more than
    // half a turn: 270 degrees becomes 90 the other way.
    if (turn.w < 0)
        turn = -turn;
    const Vec3 halfSine(turn.x, turn.y, turn.z);
    return unit(halfSine) * glm::degrees(2 * std::atan2(glm::length(halfSine), turn.w));
}

} // namespace

Mover::Mover(Body& body, btDynamicsWorld& world)
    : body(body), actor(world), previous(Pose::of(body.object())), current(previous), shown(previous),
      shownLocalPosition(body.object().localPosition()) {
    actor.setPose(current);
}

void Mover::followObject() {
    const Pose now = Pose::of(body->object());
    disturbed |=
        now != shown || body->velocity != velocitySeen || body->angularVelocity != angularVelocitySeen;
    // The actor still has the kind that the last `beginStep` gave it, so the two disagree just
    // once, when a guided body becomes free. Both poses then start at the object, with no stride
    // left over.
    const bool justFreed = body->takesPushes() && !actor.isPushable();
    if (body->putToSleep || justFreed) {
        disturbed |= now != current;
        previous = current = now;
    } else if (!body->isKinematic) {
        if (now.position != shown.position)
            followMove(now.position);
        if (now.rotation != shown.rotation)
            followTurn(now.rotation);
    }
    shown = now;
    shownLocalPosition = body->object().localPosition();
    velocitySeen = body->velocity;
    angularVelocitySeen = body->angularVelocity;
}

// Shifts both poses so that the one at `shownShare` between them is exactly `position`. With a
// stride of 10 and a share of 0.25 they land 2.5 behind and 7.5 ahead. The local position shows
// whether the object itself was moved; if an ancestor carried it, the old stride stays.
void Mover::followMove(Vec3 position) {
    // A body that is put somewhere with a new velocity keeps nothing of its former motion.
    const bool relaunched =
        body->velocity != velocitySeen && body->object().localPosition() != shownLocalPosition;
    const Vec3 stride =
        relaunched ? body->velocity * Physics::stepSeconds : current.position - previous.position;
    previous.position = position - stride * shownShare;
    current.position = position + stride * (1 - shownShare);
}

void Mover::followTurn(Quat rotation) {
    if (body->angularVelocity != angularVelocitySeen || previous.rotation == current.rotation) {
        previous.rotation = current.rotation = rotation;
        return;
    }
    // Multiplying from the left turns both poses about the world's axes by the same amount, which
    // keeps the turn between them.
    const Quat turn = rotation * glm::conjugate(shown.rotation);
    previous.rotation = glm::normalize(turn * previous.rotation);
    current.rotation = glm::normalize(turn * current.rotation);
}

bool Mover::beginStep(std::vector<Actor::Piece> pieces, float share, float seconds) {
    const bool isFree = body->takesPushes();
    // Bullet takes a mass of 0 for a body that no force moves, hence the lower limit for free
    // ones.
    const bool reshaped =
        actor.shapeAs(std::move(pieces), isFree ? std::max(body->mass, Body::leastMass) : 0);
    disturbed |= reshaped;
    previous = current;
    if (isFree)
        prepareFree();
    else
        prepareGuided(share, seconds);
    // The exchange comes first, so the flag is cleared whatever the result. A free body that was
    // merely disturbed rouses itself in `prepareFree` and need not wake the others.
    return std::exchange(disturbed, false) && (reshaped || !isFree);
}

void Mover::prepareFree() {
    btRigidBody& rigid = actor.rigid;
    actor.setPose(current);
    // The locks go first because the factors they set are used for both velocities and the twist
    // below.
    applyLocks();
    rigid.setLinearVelocity(toMetres(body->velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(toBullet(glm::radians(body->angularVelocity)) * rigid.getAngularFactor());
    rigid.setDamping(dampingOf(body->drag), dampingOf(body->angularDrag));
    rigid.setSleepingThresholds(body->sleepThreshold / unitsPerMetre, body->sleepThreshold / usualRadius);

    const Vec3 twist = std::exchange(body->pendingTwist, {});
    // The impulse adds to the angular velocity, so it must follow the line that sets it. A twist
    // contains a length squared and is therefore converted twice.
    rigid.applyTorqueImpulse(toMetres(twist) / unitsPerMetre);

    const btVector3 gravity = toMetres(body->useGravity ? Physics::gravity() : Vec3());
    disturbed |= twist != Vec3() || gravity != rigid.getGravity();
    rigid.setGravity(gravity);

    // `endStep` copies Bullet's sleep into `resting`, so a sleeping actor whose body isn't resting
    // has been woken from outside.
    const bool woken = !body->resting && !rigid.isActive();
    if (disturbed || woken || body->sleepThreshold <= 0)
        rigid.activate();
}

void Mover::applyLocks() {
    disturbed |= std::exchange(lockSeen, body->lock) != body->lock;
    actor.rigid.setLinearFactor(toBullet(freedom(body->lock, Lock::x, Lock::y, Lock::z)));
    actor.rigid.setAngularFactor(toBullet(freedom(body->lock, Lock::turnX, Lock::turnY, Lock::turnZ)));
}

// `share` is one over the steps left in the frame, which makes the strides equal: 30 units in
// three steps are a third of 30, half of 20, then all of 10. The last step takes `shown` itself,
// so no rounding error passes for movement later.
void Mover::prepareGuided(float share, float seconds) {
    if (glm::distance(current.position, shown.position) * share > longestPush)
        previous = current = shown;
    current = share < 1 ? Pose::between(current, shown, share) : shown;
    disturbed |= current != previous;

    const Vec3 velocity = (current.position - previous.position) / seconds;
    const Vec3 spin = turnBetween(previous.rotation, current.rotation) / seconds;
    actor.setPose(previous);
    actor.rigid.setLinearVelocity(toMetres(velocity));
    actor.rigid.setAngularVelocity(toBullet(glm::radians(spin)));
}

void Mover::beginSubstep(float share) {
    if (!actor.isPushable() && previous != current)
        actor.setPose(Pose::between(previous, current, share));
}

void Mover::endStep() {
    const btRigidBody& rigid = actor.rigid;
    if (!actor.isPushable()) {
        previous = current;
        body->resting = false;
        return;
    }
    body->velocity = velocitySeen = fromMetres(rigid.getLinearVelocity());
    body->angularVelocity = angularVelocitySeen = glm::degrees(fromBullet(rigid.getAngularVelocity()));
    body->resting = !rigid.isActive();
    // A sleeping body keeps the `current` it began the step with, equal to `previous`, and so is
    // drawn perfectly still.
    if (body->resting)
        return;
    current = actor.pose();
    // Depth orders the drawing, so not even a rounding error may change it.
    if (includes(body->lock, Lock::plane))
        current.position.z = previous.position.z;
}

void Mover::show(float share) {
    Object& object = body->object();
    if (body->takesPushes()) {
        const Pose wanted = Pose::between(previous, current, share);
        if (glm::distance(wanted.position, object.position()) > 1e-4f)
            object.setPosition(wanted.position);
        if (std::min(glm::length(wanted.rotation - object.rotation()),
                     glm::length(wanted.rotation + object.rotation())) > 1e-6f)
            object.setRotation(wanted.rotation);
    }
    // Read back from the object, since its ancestors' transforms may round what was set, and
    // `followObject` would take the difference for a move.
    shown = Pose::of(object);
    shownLocalPosition = object.localPosition();
    shownShare = share;
}

// Spin is in radians, so times the radius it is already in scene units: 2 radians a second at 50
// units adds 100.
float Mover::topSpeed(float radius) const {
    const btRigidBody& rigid = actor.rigid;
    return rigid.getLinearVelocity().length() * unitsPerMetre + rigid.getAngularVelocity().length() * radius;
}
