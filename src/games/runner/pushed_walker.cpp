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
    Vec3 point = walker.position();
    // Only motion outwards is stopped, or a push could never take the walker off an outer way.
    const float rise = walkerRigid->velocity.y;
    if ((point.y <= lanes.lowest() && rise < 0) || (point.y >= lanes.highest() && rise > 0))
        stop();
    point.y = std::clamp(point.y, lanes.lowest(), lanes.highest());
    walker.setLocalScale(walkerScaleBase * lanes.scaleAt(point));
    walker.setPosition(lanes.correctPos(point));
}
