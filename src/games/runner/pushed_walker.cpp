#include "games/runner/pushed_walker.h"

#include "engine/physics/body.h"

PushedWalker::PushedWalker(Object& walker, const Lanes& lanes)
    : lanes(lanes), walkerRigid(walker.get<Body>()), walkerScaleBase(walker.localScale()) {
    if (!walkerRigid) {
        walkerRigid = walker.add<Body>();
        walkerRigid->useGravity = false;
        walkerRigid->lock = Lock::plane;
    }
    correctWalkerPlace();
}

float PushedWalker::scale() const {
    return lanes.scaleAt(walkerRigid->object().position());
}

void PushedWalker::push(Vec3 impulse) {
    walkerRigid->addImpulse(impulse * scale());
}

void PushedWalker::stop() {
    walkerRigid->velocity = {};
}

void PushedWalker::correctWalkerPlace() {
    Object& walker = walkerRigid->object();
    // Size and depth are those of where the last step took the walker, even a little beyond an
    // outer way; only its height is held between the ways.
    const Vec3 reached = walker.position();
    // Only motion outwards is stopped, or a push could never take the walker off an outer way.
    const float rise = walkerRigid->velocity.y;
    if ((reached.y <= lanes.lowest() && rise < 0) || (reached.y >= lanes.highest() && rise > 0))
        stop();
    walker.setLocalScale(walkerScaleBase * lanes.scaleAt(reached));
    const float height = std::clamp(reached.y, lanes.lowest(), lanes.highest());
    walker.setPosition({reached.x, height, lanes.correctPos(reached).z});
}
