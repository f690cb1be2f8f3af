/*
 * Keeps four segments moving by tweens, one cycle at a time. The caller lays a new segment between
 * cycles, which drops the rearmost and puts the others back in step with their indices.
 */
#include "games/runner/treadmill.h"

#include "engine/animation/tween.h"

Treadmill::Treadmill(Ref<Object> container, Vec3 step)
    : track(container), segsDist(step), segsProto(container->children()) {
    for (const Ref<Object>& prototype : segsProto)
        prototype->setActive(false);
}

void Treadmill::lay(int prototype) {
    if (segs.size() == segmentCount) {
        segs.front()->destroy();
        segs.pop_front();
    }
    const auto segment = segsProto.at(prototype)->copy(track);
    segment->setLocalRotation(segsProto.front()->localRotation());
    segment->setLocalPosition(getSegPos(static_cast<int>(segs.size())));
    segment->setActive(true);
    segs.push_back(segment);
}

void Treadmill::startSegs(float seconds, Action onCycleEnd) {
    for (int i = 0; i < segmentCount; ++i) {
        Tween& move = tween(segs.at(i)).moveTo(getSegPos(i - 1)).local().seconds(seconds).ease(Ease::linear);
        // All four moves take equally long, so the last one alone reports the end, once per cycle.
        if (i == segmentCount - 1)
            move.then(onCycleEnd);
    }
}

void Treadmill::stop() {
    for (const Ref<Object>& segment : segs)
        Tweens::stop(segment);
}
